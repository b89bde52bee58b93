#pragma once

#include "platform/base/enum.h"
#include "platform/render/sprite.h"
#include "platform/ui/graphic.h"

#include <optional>

namespace qw {

/// Where a partly filled image begins. The two radial fills begin at the top.
QW_ENUM(Fill, Left, Right, Bottom, Top, Clockwise, Anticlockwise);

/// A sprite stretched over its object, by its slices if it has any; or a part of one, for gauges and cool-downs. An
/// object authored with no size takes its sprite's. With no sprite it shows nothing, but still takes touches.
class Image : public Graphic {
    QW_COMPONENT(Image, Graphic)

    Sprite sprite;
    /// Shows a plain rectangle of its colour in place of a sprite.
    bool solid = false;
    /// Fits the sprite inside the rectangle instead of stretching it.
    bool keepAspect = false;
    /// Draws the sprite at its own size with its pivot on the object's origin, whatever the rectangle.
    bool unstretched = false;
    bool additive = false;
    /// How large the rim of a sliced sprite is drawn.
    float borderScale = 1.0f;
    Fill fill = Fill::Left;

    float FillAmount() const { return Clamp01(fillAmount_); }
    void SetFillAmount(float amount) { fillAmount_ = Clamp01(amount); }
    /// Gives the object the size of the sprite.
    void SetNativeSize();
    void ShowAtNativeSize(Sprite shown);
    /// The sprite drawn now: a disabled button's own, if it has one.
    Sprite ShownSprite() const;
    /// Where the whole sprite or rectangle is drawn, in its object's space, before any fill; none if it draws nothing.
    std::optional<Rect> DrawnArea() const;

    void OnCreate() override;
    void Draw(DrawList& list, const Look& look) const override;

private:
    float fillAmount_ = 1.0f;
};

} // namespace qw
