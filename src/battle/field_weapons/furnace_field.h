#pragma once

#include "platform/scene/component.h"
#include "skills/enemy_zone.h"

namespace qw {

/// The lab's bed of embers before the wall, which scorches the enemies that walk on it. With the firebolt upgrade,
/// those who die on it burst into firebolts.
class FurnaceField : public Component {
    QW_COMPONENT(FurnaceField, Component)

    /// Each tick deals this, and the share `HPRelatedDamage` of the enemy's full hit points.
    float damage = 0;
    float HPRelatedDamage = 0;
    float basicFireboltDamage = 1;
    float fireboltDamage = 0;
    float attackIntervalTime = 1;
    float nextAttackDelay = 0;
    EnemyZone enemies;
    bool fireboltSpawn = false;

    void SetFireboltDamage(float castleUpgradeAmount);

    void Validate() const override;
    void OnDisable() override { enemies.Clear(); }
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

} // namespace qw
