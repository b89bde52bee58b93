#pragma once

#include <cstdint>

namespace qw {

/// Uniform pseudo-random numbers; the same seed gives the same numbers on every machine.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 1) : state_(seed) {}

    /// From 0 to 1, both included.
    float Value() { return static_cast<float>(Next() >> 40) / 16777215.0f; }

    /// From `low` to `high`, both included.
    float Range(float low, float high) { return low + (high - low) * Value(); }

    /// From `low` up to, but never, `high`; `low` when there is nothing between them.
    int Range(int low, int high)
    {
        if (high <= low)
            return low;
        const auto span = static_cast<uint64_t>(int64_t{high} - low);
        return static_cast<int>(low + static_cast<int64_t>(Next() % span));
    }

private:
    // SplitMix64.
    uint64_t Next()
    {
        uint64_t bits = state_ += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return bits ^ (bits >> 31);
    }

    uint64_t state_;
};

} // namespace qw
