#pragma once

#include "battle/arrow_controller.h"

namespace qw {

/// An arrow with a firework tied to it. It dives at the aimed area, passes over whatever is on the way, and explodes on
/// the first enemy in its last stretch or else at its mark.
class MissileArrow : public ArrowController {
    QW_COMPONENT(MissileArrow, ArrowController)

    Handle<SpriteRenderer> spriteRenderer;
    Vec2 moveTargetPos{0.0f};
    float explosionRange = 1.2f;

    /// The explosion.
    void DisableItself() override;

    void Validate() const override;
    void OnTriggerEnter(Collider& other) override;

protected:
    Routine MoveArrow() override;
};

} // namespace qw
