#include "platform/animation/ease.h"

#include "platform/base/math.h"

namespace qw {
namespace {

constexpr float kOvershoot = 1.70158f;

float InBack(float t)
{
    return t * t * ((kOvershoot + 1.0f) * t - kOvershoot);
}

// A fall and three hops, each half as long as the one before.
float OutBounce(float t)
{
    constexpr float kFalls = 2.75f; // The whole time, in times of the first fall.
    float time = t * kFalls - 1.0f;
    if (time < 0.0f)
        return (time + 1.0f) * (time + 1.0f);
    float hop = 1.0f;
    for (; time > hop && hop > 0.25f; hop *= 0.5f)
        time -= hop;
    return 1.0f - time * (hop - time);
}

} // namespace

float Eased(Ease ease, float t)
{
    if (t <= 0.0f || t >= 1.0f)
        return Clamp01(t);
    const float rest = 1.0f - t;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1.0f - rest * rest;
    case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * rest * rest;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1.0f - rest * rest * rest;
    case Ease::InOutSine: return 0.5f - 0.5f * std::cos(kPi * t);
    case Ease::InBack: return InBack(t);
    case Ease::OutBack: return 1.0f - InBack(rest);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::Step: break;
    }
    return 0.0f;
}

} // namespace qw
