#pragma once

#include "platform/input/input.h"
#include "platform/ui/touchable.h"

#include <map>

namespace qw {

class Canvas;

/// Turns each frame's touches into presses, clicks and drags on the widgets under them. A gesture stays with the
/// widget and the finger that began it.
class PointerRouter : public System {
public:
    PointerRouter() : System(Phase::Input), input_(Input::Current()) {}

    static PointerRouter& Current() { return World::Current().Use<PointerRouter>(); }

    /// Whether the oldest finger is on something that takes touches, or is dragging it.
    bool IsPointerOverInterface() const;
    bool IsFingerOverInterface(int finger) const;

    /// The finger whose event is being delivered. Between events it is the one that is dragging, or else the last one.
    const Pointer& CurrentPointer() const { return current_; }
    Vec2 WorldPosition() const;

    void Run() override;

    /// The live ones, which list themselves.
    std::vector<Canvas*> canvases;

private:
    struct Gesture {
        Pointer pointer;
        Handle<SceneObject> touched, pressed;
        Handle<Touchable> dragged;
    };

    void Route(const Touch& touch);
    void Begin(Gesture& gesture);
    void Continue(Gesture& gesture);
    void End(Gesture& gesture);
    void Release(Gesture& gesture);
    bool IsHeld(const SceneObject& object, const Gesture& except) const;

    Input& input_;
    std::map<int, Gesture> gestures_; ///< By finger.
    Pointer current_;
};

/// The object that a touch on `touched` presses: itself or the nearest above it that takes presses.
SceneObject* PressTargetOf(const SceneObject* touched);

} // namespace qw
