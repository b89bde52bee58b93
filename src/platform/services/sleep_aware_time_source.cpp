#include "platform/services/sleep_aware_time_source.h"

namespace qw {
namespace {

/// Longer than any frame of a game that is awake.
constexpr std::chrono::seconds kShortestSleep{10};

} // namespace

SleepAwareTimeSource::SleepAwareTimeSource(std::unique_ptr<TimeSource> clock)
    : System(Phase::Input), clock_(std::move(clock)), now_(clock_->UtcNow())
{
}

void SleepAwareTimeSource::Run()
{
    const UtcTime reading = clock_->UtcNow();
    if (reading - now_ < kShortestSleep) {
        now_ = reading;
        return;
    }
    World::Current().SetPaused(true);
    World::Current().SetPaused(false);
}

void SleepAwareTimeSource::OnPause(bool paused)
{
    if (!paused)
        now_ = clock_->UtcNow();
}

} // namespace qw
