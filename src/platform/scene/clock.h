#pragma once

#include <cstdint>

namespace qw {

/// A world's count of frames and seconds. Game code reads it through `Time`.
struct Clock {
    uint64_t frame = 0;
    double now = 0.0;
    double realNow = 0.0;
    float delta = 0.0f;
    float realDelta = 0.0f;
    float scale = 1.0f;
};

} // namespace qw
