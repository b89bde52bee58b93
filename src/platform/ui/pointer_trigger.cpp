/*
 * Passes presses and drags on to listeners, and lowers the object's look while it is held.
 */
#include "platform/ui/pointer_trigger.h"

#include "platform/content/describe.h"

namespace qw {

QW_DESCRIBE(PointerTrigger)
{
    QW_FIELDS(onDown, onUp, onBeginDrag, onDrag, onEndDrag, sink);
}

void PointerTrigger::OnPress(const Pointer&)
{
    held_ = TakesPresses();
    onDown.Invoke();
}

void PointerTrigger::OnRelease(const Pointer&)
{
    held_ = false;
    onUp.Invoke();
}

void PointerTrigger::Affect(Look& look) const
{
    // Moves the look alone, by a distance given in pixels.
    if (held_)
        look.warp.origin.y -= sink / kPixelsPerUnit;
}

void PointerTrigger::OnDrag(const Pointer& pointer)
{
    // The router reports a drag even while the finger rests; listeners hear of it when it moves.
    if (pointer.delta != Vec2{0.0f})
        onDrag.Invoke();
}

bool PointerTrigger::ListensForDrags() const
{
    return onBeginDrag.HasListeners() || onDrag.HasListeners() || onEndDrag.HasListeners();
}

} // namespace qw
