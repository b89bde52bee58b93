/*
 * Draws a sprite as a pivot-centred rectangle placed by the object's matrix, which drawing and
 * bounds both use.
 */
#include "platform/render/sprite_renderer.h"

#include "platform/content/describe.h"

namespace qw {

QW_DESCRIBE(SpriteRenderer)
{
    QW_FIELDS(sprite, color, flash, additive, flipX, flipY, drawSize);
    QW_OPTIONAL_FIELDS(mask);
}

Rect SpriteRenderer::Bounds() const
{
    return ToWorld().Bounds(Area());
}

void SpriteRenderer::Draw(DrawList& list)
{
    // Decided once, so that each pushed clip is popped again.
    const bool masked = mask && mask->Cuts(order);
    if (masked)
        list.PushClip(mask->Object().Matrix(), mask->Object().LocalRect());
    list.AddSliced(sprite, ToWorld(), Area(), 1 / kPixelsPerUnit, {color, additive, flash});
    if (masked)
        list.PopClip();
}

Affine SpriteRenderer::ToWorld() const
{
    const Affine& matrix = Object().Matrix();
    // Negating an axis mirrors the sprite about its pivot, which stays on the object.
    return {flipX ? -matrix.x : matrix.x, flipY ? -matrix.y : matrix.y, matrix.origin};
}

Rect SpriteRenderer::Area() const
{
    const Rect own = sprite.Bounds();
    // An empty sprite has size 0, by which the stretch below would divide.
    if (!sprite)
        return own;
    // A box from -0.5 to 1.5 drawn 4 wide is stretched by 2, to -1 to 3.
    const Vec2 stretch{drawSize.x > 0 ? drawSize.x / own.Size().x : 1, drawSize.y > 0 ? drawSize.y / own.Size().y : 1};
    return {own.min * stretch, own.max * stretch};
}

} // namespace qw
