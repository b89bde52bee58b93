#include "platform/ui/scrollbar.h"

#include "platform/content/describe.h"
#include "platform/render/draw_list.h"
#include "platform/ui/geometry.h"

namespace qw {

namespace {

constexpr float kMinThumbLength = 64.0f;

} // namespace

QW_DESCRIBE(Scrollbar)
{
    QW_FIELDS(view, track, thumb);
}

float Scrollbar::ThumbLength() const
{
    const int axis = Axis();
    const float length = Object().Size()[axis];
    const float share = Clamp01(view->ViewportSize()[axis] / view->content->Size()[axis]);
    return std::min(std::max(length * share, kMinThumbLength), length);
}

void Scrollbar::OnDrag(const Pointer& pointer)
{
    const auto point = ScreenToLocal(Object(), pointer.position);
    if (!point)
        return;
    const int axis = Axis();
    const Rect rect = Object().LocalRect();
    const float along = axis == 0 ? point->x - rect.min.x : rect.max.y - point->y;
    Vec2 offset = view->Offset();
    offset[axis] = Clamp01((along - ThumbLength() * 0.5f) / Play()) * view->MaxOffset()[axis];
    view->SetOffset(offset);
}

void Scrollbar::Draw(DrawList& list, const Look& look) const
{
    const int axis = Axis();
    const float range = view->MaxOffset()[axis];
    if (range <= 0.0f)
        return;
    const Affine toWorld = look.ToWorld(Object());
    Rect rect = Object().LocalRect();
    list.AddSliced(track, toWorld, rect, 1.0f, {look.tint});

    const float progress = Clamp01(view->Offset()[axis] / range);
    rect.min[axis] += Play() * (axis == 0 ? progress : 1.0f - progress);
    rect.max[axis] = rect.min[axis] + ThumbLength();
    list.AddSliced(thumb, toWorld, rect, 1.0f, {look.tint});
}

} // namespace qw
