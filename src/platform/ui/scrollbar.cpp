/*
 * Works out the thumb from the ScrollView above it, and turns a drag along the track into
 * SetOffset. It keeps no scroll state: Draw and OnDrag read the view afresh and share Play(), so
 * the thumb is drawn where the drag put it.
 */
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
    QW_FIELDS(track, thumb);
}

void Scrollbar::Validate() const
{
    Expect(Object().GetInParents<ScrollView>(), "a ScrollView above the scrollbar");
}

float Scrollbar::ThumbLength() const
{
    const int axis = Axis();
    const float length = Object().Size()[axis];
    const float share = Clamp01(View().ViewportSize()[axis] / View().content->Size()[axis]);
    // A track of 300 showing 500 of 2000 gives 75; 500 of 10000 would give 15, so 64 is used. The
    // outer min keeps the thumb inside a shorter track.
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
    Vec2 offset = View().Offset();
    // Half the thumb is taken off so that its middle goes to the finger.
    offset[axis] = Clamp01((along - ThumbLength() * 0.5f) / Play()) * View().MaxOffset()[axis];
    View().SetOffset(offset);
}

void Scrollbar::Draw(DrawList& list, const Look& look) const
{
    const int axis = Axis();
    const float range = View().MaxOffset()[axis];
    if (range <= 0.0f)
        return;
    const Affine toWorld = look.ToWorld(Object());
    Rect rect = Object().LocalRect();
    list.AddSliced(track, toWorld, rect, 1.0f, {look.tint});

    const float progress = Clamp01(View().Offset()[axis] / range);
    // y points up, so a progress of 0 needs the whole of Play() to put the thumb at the top.
    rect.min[axis] += Play() * (axis == 0 ? progress : 1.0f - progress);
    rect.max[axis] = rect.min[axis] + ThumbLength();
    list.AddSliced(thumb, toWorld, rect, 1.0f, {look.tint});
}

} // namespace qw
