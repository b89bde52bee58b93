#pragma once

#include "platform/scene/event.h"
#include "platform/ui/touchable.h"

namespace qw {

/// Tells the game of the presses and drags on its object. It leaves to the objects above it any kind of gesture that
/// nobody listens for, so a card that can be held still scrolls with its list.
class PointerTrigger : public Touchable {
    QW_COMPONENT(PointerTrigger, Touchable)

    // A listener learns where the finger is from `PointerRouter::Current().WorldPosition()`.
    Event onDown, onUp;
    Event onBeginDrag, onDrag, onEndDrag;

    bool TakesPresses() const override { return onDown.HasListeners() || onUp.HasListeners(); }
    bool TakesDrag(Vec2 travel) const override { return ListensForDrags() && glm::length(travel) > kDragThreshold; }
    bool IsTappable() const override { return TakesPresses() || ListensForDrags(); }
    void OnPress(const Pointer&) override { onDown.Invoke(); }
    void OnRelease(const Pointer&) override { onUp.Invoke(); }
    void OnBeginDrag(const Pointer&) override { onBeginDrag.Invoke(); }
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer&) override { onEndDrag.Invoke(); }

private:
    bool ListensForDrags() const;
};

} // namespace qw
