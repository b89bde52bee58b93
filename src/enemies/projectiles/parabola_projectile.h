#pragma once

#include "enemies/projectiles/enemy_projectile_controller.h"

namespace qw {

/// A lobbed shell. It flies one arc to the left and bursts on the first thing it touches, or where it lands.
class ParabolaProjectile : public EnemyProjectileController {
    QW_COMPONENT(ParabolaProjectile, EnemyProjectileController)

    float lifeTime = 2;
    float currentLifeTime = 0;
    /// The height of the arc, and its seconds.
    float jumpPower = 3;
    float doJumpDuration = 1;
    float currentDoJumpDuration = 0;
    /// It passes over everything until it comes down.
    bool colliderDisableInstantly = false;
    bool rotate = false;
    Handle<Collider> col;
    /// It lands `range`, which the shooter writes, plus `offset` from where it was fired.
    float range = 0;
    float offset = 0.5f;

    void Validate() const override;
    void OnCreate() override;
    void OnObjectSpawn() override;
    void OnTriggerEnter(Collider& other) override { Strike(other); }

private:
    Routine Fly();
};

} // namespace qw
