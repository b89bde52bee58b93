#include "platform/app/frame_pacer.h"

namespace qw {
namespace {

constexpr auto kBeat = std::chrono::nanoseconds{std::chrono::seconds{1}} / FramePacer::kFramesPerSecond;

} // namespace

float FramePacer::BeginFrame(Clock::time_point now)
{
    constexpr float kBeatSeconds = 1.0f / kFramesPerSecond;
    const auto late = now - due_;
    if (late < kBeat) {
        due_ += kBeat;
        return kBeatSeconds;
    }
    due_ = now + kBeat;
    return kBeatSeconds + std::chrono::duration<float>(late).count();
}

} // namespace qw
