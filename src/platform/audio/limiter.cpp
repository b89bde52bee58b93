#include "platform/audio/limiter.h"

#include <algorithm>
#include <cmath>

namespace qw {
namespace {

constexpr float kCeiling = 0.95f;
// Gain regained with each pair of samples: from a half to full in a quarter of a second.
constexpr float kRecovery = 0.5f / 11025.0f;

} // namespace

void Limiter::Apply(std::span<float> samples)
{
    for (size_t left = 0; left + 1 < samples.size(); left += 2) {
        const float peak = std::max(std::abs(samples[left]), std::abs(samples[left + 1]));
        gain_ = std::min(gain_ + kRecovery, kCeiling / std::max(peak, kCeiling));
        samples[left] *= gain_;
        samples[left + 1] *= gain_;
    }
}

} // namespace qw
