#pragma once

#include "skills/attackable_object.h"
#include "skills/enemy_zone.h"

namespace qw {

/// Ploughs down a lane ever faster. It hits each enemy once, and hurls back all but bosses.
class KnockbackRocket : public AttackableObject {
    QW_COMPONENT(KnockbackRocket, AttackableObject)

    float initMoveSpeed = 0;
    /// The share of its first speed that it gains each second.
    float accelWeight = 0;
    float accel = 0;
    /// Those that it has hit.
    EnemyZone enemies;

    void OnObjectSpawn() override;
    void FixedUpdate() override;

protected:
    void OnEnemyContact(EnemyController& enemy) override;
};

} // namespace qw
