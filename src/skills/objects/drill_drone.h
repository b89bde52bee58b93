#pragma once

#include "skills/objects/ground_trap.h"

namespace qw {

/// A drill that churns up the ground, slowing and grinding the enemies that walk over it.
class DrillDrone : public GroundTrap {
    QW_COMPONENT(DrillDrone, GroundTrap)

    /// The share of its speed that an enemy loses.
    float slowAmount = 0;
    /// Written by the cast.
    float lifeTime = 0;
    Handle<SpriteRenderer> drillSpriteRenderer;

    Routine LifeTimeCalculat();

    void OnObjectSpawn() override;

protected:
    SpriteRenderer& MainSprite() const override { return *drillSpriteRenderer; }
    void Catch(EnemyController& enemy) override;
    void Release(EnemyController& enemy) override;
};

} // namespace qw
