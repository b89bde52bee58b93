/*
 * Sends a button's clicks and gives it its pressed look: held_ and risenAt_ carry the press from
 * the pointer calls to Affect, which turns them into a depth from 0 to 1.
 */
#include "platform/ui/button.h"

#include "platform/content/describe.h"

#include <utility>

namespace qw {

namespace {

constexpr float kRiseSeconds = 0.1f;

} // namespace

QW_DESCRIBE(Button)
{
    QW_FIELDS(onClick, onRefused, interactable, sink, pressedScale, pressedTint, disabledTint, disabledSprite);
}

void Button::OnRelease(const Pointer&)
{
    if (std::exchange(held_, false))
        risenAt_ = Time::RealNow() + kRiseSeconds;
}

void Button::OnClick()
{
    if (interactable)
        onClick.Invoke();
    else
        onRefused.Invoke();
}

void Button::OnDisable()
{
    held_ = false;
    risenAt_ = 0.0;
}

void Button::Affect(Look& look) const
{
    if (!interactable && !disabledSprite)
        look.tint = look.tint * disabledTint;
    // Halfway through the 0.1 seconds of rising the depth is 0.5, so a sink of 8 lowers the button
    // by 4 pixels.
    const float depth = held_ ? 1.0f : Clamp01(static_cast<float>(risenAt_ - Time::RealNow()) / kRiseSeconds);
    look.tint = look.tint * Mix(Color::White(), pressedTint, depth);
    look.ScaleAbout(Position(), 1.0f + (pressedScale - 1.0f) * depth);
    look.warp.origin.y -= depth * sink / kPixelsPerUnit;
}

} // namespace qw
