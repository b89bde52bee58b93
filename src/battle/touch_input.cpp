/*
 * Turns the touches of a frame into messages to the scene objects under them. Update moves the
 * previous targets to touchesOld, and Dispatch then collects the new ones in touchList, so that
 * comparing the two shows which objects a finger has left. Frames that Update skips leave both
 * lists as they were.
 */
#include "battle/touch_input.h"

#include "platform/content/describe.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/ui/pointer_router.h"

#include <algorithm>

namespace qw {
namespace {

void SendPhase(SceneObject& target, TouchPhase phase, Vec2 point)
{
    switch (phase) {
    case TouchPhase::Began: target.Send("OnTouchDown", point); break;
    case TouchPhase::Ended: target.Send("OnTouchUp", point); break;
    // A resting finger sends both messages, so a receiver that handles only OnTouchDrag, such as
    // TouchPanel, still gets its position.
    case TouchPhase::Stationary: target.Send("OnTouchStay", point); [[fallthrough]];
    case TouchPhase::Moved: target.Send("OnTouchDrag", point); break;
    case TouchPhase::Cancelled: target.Send("OnTouchExit", point); break;
    }
}

} // namespace

QW_DESCRIBE(TouchInput)
{
    QW_FIELDS(touchInputMask);
}

bool TouchInput::IsPointerOverInterface()
{
    return PointerRouter::Current().IsPointerOverInterface();
}

void TouchInput::Update()
{
    const auto touches = Input::Current().Touches();
    if (touches.empty() || Time::Scale() == 0 || IsPointerOverInterface())
        return;

    touchesOld.swap(touchList);
    touchList.clear();
    for (const Touch& touch : touches)
        Dispatch(touch);
}

void TouchInput::Dispatch(const Touch& touch)
{
    const Vec2 point = Camera::Main()->ScreenToWorldPoint(touch.position);
    // Only the first object found at the point gets the touch, even where several overlap.
    if (const auto hits = Physics::OverlapPoint(point, touchInputMask); !hits.empty()) {
        touchList.emplace_back(&hits.front()->Object());
        SendPhase(*touchList.back(), touch.phase, point);
    }
    // Runs after the new target is added, so an object that is still touched is found and gets no
    // exit.
    for (SceneObject* earlier : touchesOld)
        if (earlier && std::ranges::find(touchList, earlier, &Handle<SceneObject>::Ptr) == touchList.end())
            earlier->Send("OnTouchExit", point);
}

} // namespace qw
