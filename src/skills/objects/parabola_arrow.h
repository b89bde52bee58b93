#pragma once

#include "battle/arrow_controller.h"

namespace qw {

/// One arrow of the arrow rain. It is lobbed onto the aimed area, and can hit only as it comes down and while it sticks
/// in the ground. It knows no critical hits and no perks.
class ParabolaArrow : public ArrowController {
    QW_COMPONENT(ParabolaArrow, ArrowController)

    Handle<SpriteRenderer> spriteRenderer;
    /// The centre of the area.
    Vec2 moveTargetPos{0.0f};

    void ArriveTargetPos();

    void OnTriggerEnter(Collider& other) override;

protected:
    Routine MoveArrow() override;
};

} // namespace qw
