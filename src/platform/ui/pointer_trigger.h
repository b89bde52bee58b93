#pragma once

#include "platform/scene/event.h"
#include "platform/ui/touchable.h"

namespace qw {

/// Tells the game of the presses and drags on its object. It leaves to the objects above it any kind of gesture that
/// nobody listens for, so a card that can be held still scrolls with its list. While a press that somebody listens for
/// is held, it sinks as a button does.
class PointerTrigger : public Touchable {
    QW_COMPONENT(PointerTrigger, Touchable)

    // A listener learns where the finger is from `PointerRouter::Current().WorldPosition()`.
    Event onDown, onUp;
    Event onBeginDrag, onDrag, onEndDrag;
    float sink = 8.0f;

    bool TakesPresses() const override { return onDown.HasListeners() || onUp.HasListeners(); }
    bool TakesDrag(Vec2 travel) const override { return ListensForDrags() && glm::length(travel) > kDragThreshold; }
    bool IsTappable() const override { return TakesPresses() || ListensForDrags(); }
    void OnPress(const Pointer&) override;
    void OnRelease(const Pointer&) override;
    void OnBeginDrag(const Pointer&) override { onBeginDrag.Invoke(); }
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer&) override { onEndDrag.Invoke(); }
    void OnDisable() override { held_ = false; }
    void Affect(Look& look) const override;

private:
    bool ListensForDrags() const;

    bool held_ = false;
};

} // namespace qw
