/*
 * Answers requests through the reply queue, so completions run on a later frame and report whether
 * the player is signed in by then.
 */
#include "platform/services/game_services.h"

#include "platform/services/reply_queue.h"

namespace qw {

void LocalGameServices::SignIn(Completion completion)
{
    // Posted ahead of the completion, which therefore already finds the flag set.
    ReplyQueue::Post([this] { signedIn_ = true; });
    Answer(std::move(completion));
}

void LocalGameServices::ReportScore(int64_t, const std::string&, Completion completion)
{
    Answer(std::move(completion));
}

void LocalGameServices::ReportProgress(const std::string&, double, Completion completion)
{
    Answer(std::move(completion));
}

void LocalGameServices::Answer(Completion completion) const
{
    if (completion)
        ReplyQueue::Post([this, completion = std::move(completion)] { completion(signedIn_); });
}

} // namespace qw
