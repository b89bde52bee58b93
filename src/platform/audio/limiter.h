#pragma once

#include <span>

namespace qw {

/// Turns the whole mix down while it would clip, and eases it back up afterwards.
class Limiter {
public:
    /// Takes the next stretch of interleaved stereo samples.
    void Apply(std::span<float> samples);

private:
    float gain_ = 1.0f;
};

} // namespace qw
