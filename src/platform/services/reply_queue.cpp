/*
 * Keeps replies in the order of posting and delivers those from earlier frames.
 */
#include "platform/services/reply_queue.h"

#include "platform/scene/time.h"

namespace qw {

void ReplyQueue::Post(std::function<void()> reply)
{
    World::Current().Use<ReplyQueue>().replies_.push_back({Time::FrameNumber(), std::move(reply)});
}

void ReplyQueue::Run()
{
    while (!replies_.empty() && replies_.front().askedInFrame < Time::FrameNumber()) {
        // Moved out and removed before the call, because a reply may post another.
        const auto deliver = std::move(replies_.front().deliver);
        replies_.pop_front();
        deliver();
    }
}

} // namespace qw
