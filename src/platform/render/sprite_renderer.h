#pragma once

#include "platform/render/drawable.h"
#include "platform/render/sprite_mask.h"

namespace qw {

/// Shows a sprite in the world, with its pivot on the object.
class SpriteRenderer : public Drawable {
    QW_COMPONENT(SpriteRenderer, Drawable)

    Sprite sprite;
    /// Multiplies the sprite's own colours.
    Color color;
    /// 1 shows the sprite all white, for a hit.
    float flash = 0;
    bool additive = false;
    bool flipX = false;
    bool flipY = false;
    /// In world units. 0 keeps the sprite's own width or height; otherwise it is stretched, by its slices if it has
    /// any.
    Vec2 drawSize{0.0f};
    Handle<SpriteMask> mask;

    /// The upright box around it in the world, also while it is hidden. With no sprite, a point on the object.
    Rect Bounds() const;

    void Draw(DrawList& list) override;

private:
    Affine ToWorld() const;
    Rect Area() const;
};

} // namespace qw
