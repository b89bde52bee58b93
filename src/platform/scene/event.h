#pragma once

#include "platform/scene/handle.h"

#include <functional>
#include <string>
#include <vector>

namespace qw {

class Component;
struct OperationInfo;

/// Something that happens, such as a click, and those who want to know. Listeners run on a snapshot, the authored ones
/// first, so a listener may change the event or destroy its owner.
class Event {
public:
    enum class ListenerId { None };

    /// A listener written in a scene or template.
    struct AuthoredCall {
        Handle<Component> target;
        const OperationInfo* operation;
        std::vector<std::string> arguments;
    };

    ListenerId AddListener(std::function<void()> listener);
    void RemoveListener(ListenerId id);
    /// Spares the authored listeners.
    void RemoveAllListeners() { listeners_.clear(); }
    /// Replaces all listeners but the authored ones.
    void SetListener(std::function<void()> listener);
    bool HasListeners() const { return !authored_.empty() || !listeners_.empty(); }

    void AddAuthored(AuthoredCall call) { authored_.push_back(std::move(call)); }

    void Invoke() const;

private:
    std::vector<AuthoredCall> authored_;
    std::vector<std::pair<ListenerId, std::function<void()>>> listeners_;
};

} // namespace qw
