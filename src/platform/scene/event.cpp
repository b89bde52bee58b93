/*
 * Keeps code listeners under ids and calls them after the authored ones.
 */
#include "platform/scene/event.h"

#include "platform/content/type_info.h"
#include "platform/scene/component.h"

namespace qw {

Event::ListenerId Event::AddListener(std::function<void()> listener)
{
    // One counter serves all events and starts at 1, so None is never handed out.
    static int lastId = 0;
    return listeners_.emplace_back(ListenerId{++lastId}, std::move(listener)).first;
}

void Event::RemoveListener(ListenerId id)
{
    std::erase_if(listeners_, [id](const auto& listener) { return listener.first == id; });
}

void Event::SetListener(std::function<void()> listener)
{
    RemoveAllListeners();
    AddListener(std::move(listener));
}

void Event::Invoke() const
{
    // A listener removed during the run is still called, and one added waits for the next Invoke.
    // Authored targets are checked at their turn, so one destroyed meanwhile is skipped.
    const Event snapshot = *this;
    for (const AuthoredCall& call : snapshot.authored_)
        if (call.target)
            call.operation->Call(*call.target, call.arguments);
    for (const auto& [id, listener] : snapshot.listeners_)
        listener();
}

} // namespace qw
