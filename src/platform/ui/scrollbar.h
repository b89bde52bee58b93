#pragma once

#include "platform/render/sprite.h"
#include "platform/ui/scroll_view.h"

namespace qw {

/// Shows which part of the content of the scroll view above it is in sight, and moves it when dragged. It lies along
/// the longer side of its object, and is not seen while all the content fits.
class Scrollbar : public Touchable {
    QW_COMPONENT(Scrollbar, Touchable)

    Sprite track, thumb;

    void Validate() const override;
    bool TakesDrag(Vec2 travel) const override { return std::abs(travel[Axis()]) > kDragThreshold; }
    void OnDrag(const Pointer& pointer) override;
    void Draw(DrawList& list, const Look& look) const override;

private:
    ScrollView& View() const { return *Object().GetInParents<ScrollView>(); }
    int Axis() const { return Object().Size().x > Object().Size().y ? 0 : 1; }
    float ThumbLength() const;
    /// The length of track that the thumb leaves free.
    float Play() const { return Object().Size()[Axis()] - ThumbLength(); }
};

} // namespace qw
