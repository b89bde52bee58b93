#pragma once

#include "platform/scene/component.h"

namespace qw {

struct Touch;

/// Passes touches on the battlefield to the objects under them, as messages that carry the world point: "OnTouchDown",
/// "OnTouchUp", "OnTouchStay", "OnTouchDrag" and "OnTouchExit". Touches on the interface do not get through, and none
/// do while game time stands still.
class TouchInput : public Component {
    QW_COMPONENT(TouchInput, Component)

    LayerMask touchInputMask;

    static bool IsPointerOverInterface();

    void Update() override;

private:
    void Dispatch(const Touch& touch);

    /// What was touched in this frame, and in the last one that had touches.
    std::vector<Handle<SceneObject>> touchList, touchesOld;
};

} // namespace qw
