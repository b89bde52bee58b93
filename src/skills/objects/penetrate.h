#pragma once

#include "skills/objects/ground_trap.h"

namespace qw {

/// One spike of the thorn row. It shoots out of the ground for a moment and makes enemies bleed.
class Penetrate : public GroundTrap {
    QW_COMPONENT(Penetrate, GroundTrap)

    Handle<SpriteRenderer> arrowSpriteRenderer;

    void OnObjectSpawn() override;

protected:
    SpriteRenderer& MainSprite() const override { return *arrowSpriteRenderer; }
    void Hurt(EnemyController& enemy) override;
};

} // namespace qw
