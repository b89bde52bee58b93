#pragma once

#include "platform/render/sprite.h"
#include "platform/scene/event.h"
#include "platform/ui/touchable.h"

namespace qw {

/// Something to tap. It is clicked when the finger that pressed it is lifted over it. While pressed it sinks and
/// darkens, with its children.
class Button : public Touchable {
    QW_COMPONENT(Button, Touchable)

    Event onClick;
    /// A click while it is not interactable: how the game says no.
    Event onRefused;
    /// A button that is not interactable still keeps touches from what is behind it.
    bool interactable = true;

    float sink = 8.0f;
    /// About its pivot.
    Vec2 pressedScale{1.0f};
    Color pressedTint = Color::FromBytes(214, 204, 210);
    Color disabledTint = Color::FromBytes(176, 168, 174);
    /// If there is one, the button's image shows it in place of the disabled tint.
    Sprite disabledSprite;

    bool TakesPresses() const override { return true; }
    bool IsTappable() const override { return interactable; }
    void OnPress(const Pointer&) override { held_ = interactable; }
    void OnRelease(const Pointer&) override;
    void OnClick() override;
    void OnDisable() override;
    void Affect(Look& look) const override;

private:
    bool held_ = false;
    double risenAt_ = 0.0;
};

} // namespace qw
