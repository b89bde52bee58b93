/*
 * Draws its object swelling and fading in by altering the Look alone, from the time since
 * OnEnable; once progress reaches 1 the Look is left untouched.
 */
#include "platform/ui/pop_in.h"

#include "platform/content/describe.h"

namespace qw {

namespace {

constexpr float kOvershoot = 1.7f;
/// The share of the time that the fade takes.
constexpr float kFadeShare = 0.5f;

} // namespace

QW_DESCRIBE(PopIn)
{
    QW_FIELDS(fromScale, seconds);
}

void PopIn::Validate() const
{
    Expect(seconds > 0.0f, "seconds above 0");
}

void PopIn::Affect(Look& look) const
{
    const float progress = Clamp01((static_cast<float>(Time::RealNow() - shownAt_) + Time::kFrame) / seconds);
    if (progress == 1.0f)
        return;
    const float left = 1.0f - progress;
    // Swings past full size: with `fromScale` 0.8, the scale is 0.8 at the start, about 1.02
    // halfway and 1 at the end.
    const float scale = glm::mix(1.0f, fromScale, left * left * ((kOvershoot + 1.0f) * left - kOvershoot));
    look.ScaleAbout(Position(), Vec2{scale});
    look.tint.a *= Clamp01(progress / kFadeShare);
}

} // namespace qw
