#pragma once

#include "platform/render/sprite.h"
#include "platform/ui/scroll_view.h"

namespace qw {

/// Shows which part of a scroll view's content is in sight, and moves it when dragged. It lies along the longer side of
/// its object, and is not seen while all the content fits.
class Scrollbar : public Touchable {
    QW_COMPONENT(Scrollbar, Touchable)

    Handle<ScrollView> view;
    Sprite track, thumb;

    bool TakesDrag(Vec2 travel) const override { return std::abs(travel[Axis()]) > kDragThreshold; }
    void OnDrag(const Pointer& pointer) override;
    void Draw(DrawList& list, const Look& look) const override;

private:
    int Axis() const { return Object().Size().x > Object().Size().y ? 0 : 1; }
    float ThumbLength() const;
    /// The length of track that the thumb leaves free.
    float Play() const { return Object().Size()[Axis()] - ThumbLength(); }
};

} // namespace qw
