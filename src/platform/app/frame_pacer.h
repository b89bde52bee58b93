#pragma once

#include <chrono>

namespace qw {

/// Keeps frames on a steady beat, whatever the display's own rate.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit FramePacer(Clock::time_point now) : due_(now) {}

    /// When the next frame should begin.
    Clock::time_point Due() const { return due_; }
    /// Begins a frame and returns the seconds that it stands for: exactly one beat, so that motion is even, unless the
    /// game has fallen a whole beat behind. Then the frame is longer, and no frames are hurried to make up for it.
    float BeginFrame(Clock::time_point now, int framesPerSecond);

private:
    Clock::time_point due_;
};

} // namespace qw
