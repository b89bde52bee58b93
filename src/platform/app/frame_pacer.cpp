/*
 * Steps a due time forward beat by beat, and starts it afresh from the present once a frame comes
 * a whole beat late.
 */
#include "platform/app/frame_pacer.h"

namespace qw {

float FramePacer::BeginFrame(Clock::time_point now, int framesPerSecond)
{
    const auto beat = Clock::duration{std::chrono::seconds{1}} / framesPerSecond;
    const float beatSeconds = 1.0f / static_cast<float>(framesPerSecond);
    const auto late = now - due_;
    if (late < beat) {
        due_ += beat;
        return beatSeconds;
    }
    due_ = now + beat;
    // At 50 frames a second, a frame 30 ms late stands for 0.02 + 0.03 = 0.05 s.
    return beatSeconds + std::chrono::duration<float>(late).count();
}

} // namespace qw
