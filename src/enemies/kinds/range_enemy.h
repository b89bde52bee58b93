#pragma once

#include "enemies/enemy_controller.h"

namespace qw {

/// Stops at a distance and fires from its shoot points. Which kind of projectile that is follows from the event in its
/// attack clip, and `projectileName` must name a pool of that kind.
class RangeEnemy : public EnemyController {
    QW_COMPONENT(RangeEnemy, EnemyController)

    std::vector<Handle<SceneObject>> shootPos;
    std::string projectileName;
    /// Seconds that a bullet flies beyond the attack range.
    float lifeTimeOffset = 0.1f;

    void Attack() override;
    void SpecificShootPosAttack(int shootPosIndex) override;
    void ParabolaAttack() override;
    void FlameAttack(float lifeTime) override;
    void LaserAttack(float durationTime) override;

    void Validate() const override;
    void OnObjectSpawn() override;

private:
    template <class Projectile>
    Projectile* Fire(const SceneObject& muzzle);
    void FireBullet(const SceneObject& muzzle);
};

} // namespace qw
