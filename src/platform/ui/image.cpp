/*
 * Draws a sprite or a plain rectangle, whole or in part. Draw takes the sprite from ShownSprite
 * and the full area from DrawnArea, then chooses by fill: a shortened rectangle, a sliced sprite,
 * a fan for the radial fills, or a clipped sliced sprite for the straight ones. Leading does the
 * shortening for both the rectangle and the clip.
 */
#include "platform/ui/image.h"

#include "platform/content/describe.h"
#include "platform/render/draw_list.h"
#include "platform/ui/button.h"

#include <array>

namespace qw {

namespace {

constexpr int kFanSteps = 8;

Rect FitInside(Rect area, Vec2 shape)
{
    // The smaller ratio wins: a shape of 50 by 50 in an area of 200 by 100 has room for 4 and 2,
    // and becomes 100 by 100.
    const Vec2 room = area.Size() / shape;
    return Rect::Around(area.Center(), shape * std::min(room.x, room.y));
}

int AxisOf(Fill fill)
{
    return fill == Fill::Left || fill == Fill::Right ? 0 : 1;
}

/// The first `length` of `area`, from the side at which the fill begins.
Rect Leading(Rect area, Fill fill, float length)
{
    const int axis = AxisOf(fill);
    if (fill == Fill::Left || fill == Fill::Bottom)
        area.max[axis] = area.min[axis] + length;
    else
        area.min[axis] = area.max[axis] - length;
    return area;
}

std::array<Vec2, kFanSteps + 2> Fan(Rect area, float degrees)
{
    // The full diagonal is twice the distance from the centre to a corner, so the straight edges
    // between the fan's points, at most 45 degrees apart, still pass outside the area.
    const float reach = glm::length(area.Size());
    std::array<Vec2, kFanSteps + 2> fan{area.Center()};
    for (int step = 0; step <= kFanSteps; ++step)
        fan[step + 1] = area.Center() + Direction(90.0f + degrees * step / kFanSteps) * reach;
    return fan;
}

} // namespace

QW_DESCRIBE(Image)
{
    QW_FIELDS(sprite, solid, keepAspect, unstretched, additive, borderScale, fill);
    QW_FIELD_AS("fillAmount", fillAmount_);
}

void Image::SetNativeSize()
{
    if (sprite)
        Object().SetSize(sprite.Size());
}

void Image::ShowAtNativeSize(Sprite shown)
{
    sprite = shown;
    SetNativeSize();
}

void Image::OnCreate()
{
    const Placement& local = Object().Local();
    if (!unstretched && local.size == Vec2{0.0f} && local.anchor.min == local.anchor.max)
        SetNativeSize();
}

Sprite Image::ShownSprite() const
{
    const Button* button = Get<Button>();
    return button && !button->interactable && button->disabledSprite ? button->disabledSprite : sprite;
}

std::optional<Rect> Image::DrawnArea() const
{
    const Sprite shown = ShownSprite();
    if (!shown && !solid)
        return std::nullopt;
    // Puts the pivot at the origin: a sprite of 100 by 60 with its pivot at (50, 0) runs from
    // (-50, 0) to (50, 60).
    if (unstretched && shown)
        return Rect{-shown.Pivot(), shown.Size() - shown.Pivot()};
    return keepAspect && shown ? FitInside(Object().LocalRect(), shown.Size()) : Object().LocalRect();
}

void Image::Draw(DrawList& list, const Look& look) const
{
    const Sprite shown = ShownSprite();
    const Paint paint{color * look.tint, additive};
    const float amount = FillAmount();
    const std::optional<Rect> drawn = DrawnArea();
    if (!drawn || paint.color.a <= 0.0f || amount == 0.0f)
        return;

    const Affine toWorld = look.ToWorld(Object());
    Rect area = *drawn;
    const int axis = AxisOf(fill);
    const Rect filled = Leading(area, fill, area.Size()[axis] * amount);

    if (solid) {
        list.AddRect(toWorld, filled, paint);
    } else if (amount == 1.0f) {
        list.AddSliced(shown, toWorld, area, borderScale, paint);
    } else if (fill == Fill::Clockwise || fill == Fill::Anticlockwise) {
        // Clockwise turns through negative degrees: at 0.25 the fan runs from 90 down to 0.
        list.AddSpriteFan(shown, toWorld, area, Fan(area, (fill == Fill::Clockwise ? -360.0f : 360.0f) * amount),
                          paint);
    } else {
        // A sliced bar is shortened, so that it keeps its round end, for as long as both its ends fit.
        const SpriteBorder& border = shown.Border();
        // With ends of 20 each, a bar 200 wide is drawn 100 wide at 0.5. At 0.1 it stays 40 wide
        // and the clip cuts it to 20. Without a border it keeps its full size and is clipped.
        const float ends = (axis == 0 ? border.left + border.right : border.top + border.bottom) * borderScale;
        if (ends > 0.0f)
            area = Leading(area, fill, std::max(filled.Size()[axis], std::min(ends, area.Size()[axis])));
        list.PushClip(toWorld, filled);
        list.AddSliced(shown, toWorld, area, borderScale, paint);
        list.PopClip();
    }
}

} // namespace qw
