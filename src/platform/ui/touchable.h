#pragma once

#include "platform/ui/widget.h"

namespace qw {

/// A finger on the interface, in screen points.
struct Pointer {
    Vec2 position{0.0f};
    Vec2 pressPosition{0.0f};
    Vec2 delta{0.0f};       ///< Since the last frame.
    bool cancelled = false; ///< The system took the finger away; the player did not lift it.

    Vec2 Travel() const { return position - pressPosition; }
};

/// A widget that answers to touches on its own graphic or on one below it. On an object with no graphic, the object's
/// rectangle takes the touches. Each kind of gesture goes to the nearest object upwards that takes it.
class Touchable : public Widget {
    QW_COMPONENT(Touchable, Widget)

    /// How far a finger goes before it drags.
    static constexpr float kDragThreshold = 16.0f;

    virtual bool TakesPresses() const { return false; }
    virtual bool TakesDrag(Vec2 /*travel*/) const { return false; }
    /// Whether a tap or a drag that begins on it would do anything.
    virtual bool IsTappable() const { return TakesPresses(); }

    /// A finger has come down anywhere in it. True if that only served to stop it moving, and so is no press.
    virtual bool Catch() { return false; }
    virtual void OnPress(const Pointer&) {}
    /// Also when the press turns into another object's drag.
    virtual void OnRelease(const Pointer&) {}
    virtual void OnClick() {}
    virtual void OnBeginDrag(const Pointer&) {}
    virtual void OnDrag(const Pointer&) {}
    virtual void OnEndDrag(const Pointer&) {}
    /// True if it used the turn.
    virtual bool OnWheel(float /*notches*/) { return false; }
};

} // namespace qw
