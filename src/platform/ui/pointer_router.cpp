/*
 * Follows each finger from touch to lift and tells the widgets under it. Run drops finished
 * gestures, then Route updates a finger's pointer and passes the gesture to Begin or Continue, and
 * to End when the touch is over. Begin fixes what was touched and pressed; Continue may turn the
 * gesture into a drag, which gives up a press on another object; End decides on a click. Listeners
 * may hide or remove widgets at any step, so handles are checked again before they are used.
 */
#include "platform/ui/pointer_router.h"

#include "platform/ui/geometry.h"
#include "platform/ui/hit_test.h"

#include <algorithm>
#include <utility>

namespace qw {

namespace {

/// The nearest live touchable, from `object` upwards, for which `accepts` holds.
template <class Accepts>
Touchable* FindUpwards(const SceneObject* object, Accepts accepts)
{
    for (; object; object = object->Parent())
        for (const auto& component : object->Components())
            if (auto* touchable = dynamic_cast<Touchable*>(component.get());
                touchable && touchable->IsLive() && accepts(*touchable))
                return touchable;
    return nullptr;
}

/// Stops when a listener hides the object. Goes by index because a listener may add a component.
template <class Action>
void TellPressed(const Handle<SceneObject>& object, Action action)
{
    for (size_t i = 0; object.InSameLife() && i < object->Components().size(); ++i)
        if (auto* touchable = dynamic_cast<Touchable*>(object->Components()[i].get()); touchable && touchable->IsLive())
            action(*touchable);
}

} // namespace

SceneObject* PressTargetOf(const SceneObject* touched)
{
    const Touchable* target = FindUpwards(touched, std::mem_fn(&Touchable::TakesPresses));
    return target ? &target->Object() : nullptr;
}

bool PointerRouter::IsPointerOverInterface() const
{
    return !input_.Touches().empty() && IsFingerOverInterface(input_.Touches().front().finger);
}

bool PointerRouter::IsFingerOverInterface(int finger) const
{
    const auto gesture = gestures_.find(finger);
    // A drag counts even when the finger has left the widget.
    return gesture != gestures_.end() && (gesture->second.dragged || TopmostAt(gesture->second.pointer.position));
}

Vec2 PointerRouter::WorldPosition() const
{
    return ScreenToWorld(current_.position);
}

void PointerRouter::Run()
{
    const auto touches = input_.Touches();
    // A gesture outlives its last event until the next run, so its finger can still be asked
    // about. One that begins anew must not inherit the old state.
    std::erase_if(gestures_, [&](const auto& entry) {
        const auto touch = std::ranges::find(touches, entry.first, &Touch::finger);
        return touch == touches.end() || touch->phase == TouchPhase::Began;
    });
    for (const Touch& touch : touches)
        Route(touch);
    for (const auto& [finger, gesture] : gestures_)
        if (gesture.dragged)
            current_ = gesture.pointer;

    // The wheel is offered upwards from the object under the pointer until a widget accepts it.
    if (const float notches = input_.Wheel(); notches != 0.0f)
        FindUpwards(TopmostAt(input_.PointerPosition()), [&](Touchable& widget) { return widget.OnWheel(notches); });
}

void PointerRouter::Route(const Touch& touch)
{
    Gesture& gesture = gestures_[touch.finger];
    Pointer& pointer = gesture.pointer;
    // Both positions start at the touch, so the first delta is zero.
    if (touch.phase == TouchPhase::Began)
        pointer.position = pointer.pressPosition = touch.position;
    pointer.delta = touch.position - pointer.position;
    pointer.position = touch.position;
    pointer.cancelled = touch.phase == TouchPhase::Cancelled;
    current_ = pointer;

    if (touch.phase == TouchPhase::Began)
        Begin(gesture);
    else
        Continue(gesture);
    if (touch.IsOver())
        End(gesture);
}

void PointerRouter::Begin(Gesture& gesture)
{
    gesture.touched = TopmostAt(gesture.pointer.position);
    // A caught touch presses nothing and so cannot click, but what it touched is kept and it may
    // still become a drag.
    if (FindUpwards(gesture.touched, std::mem_fn(&Touchable::Catch)))
        return;
    if (SceneObject* target = PressTargetOf(gesture.touched); target && !IsHeld(*target, gesture)) {
        gesture.pressed = target;
        TellPressed(gesture.pressed, [&](Touchable& widget) { widget.OnPress(gesture.pointer); });
    }
}

void PointerRouter::Continue(Gesture& gesture)
{
    const Pointer& pointer = gesture.pointer;
    if (!gesture.dragged && gesture.touched.InSameLife()) {
        Touchable* target =
            FindUpwards(gesture.touched, [&](Touchable& widget) { return widget.TakesDrag(pointer.Travel()); });
        // The touched object is kept, so the drag is tried again at the next event, when the other
        // finger may have let go.
        if (!target || IsHeld(target->Object(), gesture))
            return;
        // With nothing touched, the gesture cannot look for a second widget to drag.
        gesture.touched = nullptr;
        gesture.dragged = target;
        // When a scroll view takes the drag from a button inside it, the button is released before
        // the drag begins. Its listeners may hide the scroll view, hence the check that follows.
        if (gesture.pressed != &target->Object())
            Release(gesture);
        if (gesture.dragged.InSameLife())
            target->OnBeginDrag(pointer);
    }
    if (gesture.dragged.InSameLife())
        gesture.dragged->OnDrag(pointer);
}

void PointerRouter::End(Gesture& gesture)
{
    // Copied because Release empties the gesture's own handle. The click is decided before the
    // release, whose listeners could change what lies under the finger.
    const Handle<SceneObject> pressed = gesture.pressed;
    const bool clicked = pressed && !gesture.dragged && !gesture.pointer.cancelled &&
                         PressTargetOf(TopmostAt(gesture.pointer.position)) == pressed;
    Release(gesture);
    if (clicked)
        TellPressed(pressed, std::mem_fn(&Touchable::OnClick));
    // Cleared before the widget is told, so that during OnEndDrag it no longer counts as held.
    if (const Handle<Touchable> dragged = std::exchange(gesture.dragged, {}); dragged.InSameLife())
        dragged->OnEndDrag(gesture.pointer);
}

void PointerRouter::Release(Gesture& gesture)
{
    TellPressed(std::exchange(gesture.pressed, {}), [&](Touchable& widget) { widget.OnRelease(gesture.pointer); });
}

bool PointerRouter::IsHeld(const SceneObject& object, const Gesture& except) const
{
    return std::ranges::any_of(gestures_, [&](const auto& entry) {
        const Gesture& other = entry.second;
        // Gestures are told apart by address, so a finger is not blocked by its own press or drag.
        return &other != &except &&
               (other.pressed == &object || (other.dragged && &other.dragged->Object() == &object));
    });
}

} // namespace qw
