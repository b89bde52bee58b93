#pragma once

#include "enemies/projectiles/enemy_projectile_controller.h"

namespace qw {

/// A bullet. It flies along its own left until it hits something or its time is up.
class StraightProjectile : public EnemyProjectileController {
    QW_COMPONENT(StraightProjectile, EnemyProjectileController)

    float projectileSpeed = 10;
    float currentSpeed = 0;
    float lifeTime = 0;
    float currentLifeTime = 0;

    void Validate() const override;
    void OnObjectSpawn() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override { Strike(other); }

private:
    Routine Fly();
};

} // namespace qw
