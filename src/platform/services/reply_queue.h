#pragma once

#include "platform/scene/world.h"

#include <deque>
#include <functional>

namespace qw {

/// Hands the answers of the outside services to the game: in order, on a later frame than the request, and also while
/// game time stands still.
class ReplyQueue final : public System {
public:
    ReplyQueue() : System(Phase::Services) {}

    static void Post(std::function<void()> reply);

    void Run() override;

private:
    struct Reply {
        uint64_t askedInFrame;
        std::function<void()> deliver;
    };

    std::deque<Reply> replies_;
};

} // namespace qw
