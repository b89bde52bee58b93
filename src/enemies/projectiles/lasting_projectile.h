#pragma once

#include "enemies/projectiles/enemy_projectile_controller.h"

namespace qw {

class DamagablePlayerObject;

/// The base of flames and beams, which stay on the shooter and hurt everything inside them at a steady tick.
class LastingProjectile : public EnemyProjectileController {
    QW_COMPONENT(LastingProjectile, EnemyProjectileController)

    float attackIntervalTime = 0.25f;
    /// The game time of the next tick.
    double nextAttackDelay = 0;
    /// What it touches.
    bool castleAttack = false;
    std::vector<Handle<DamagablePlayerObject>> damagablePlayerObject;

    void OnObjectSpawn() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

} // namespace qw
