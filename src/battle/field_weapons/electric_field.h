#pragma once

#include "platform/scene/component.h"
#include "skills/enemy_zone.h"

namespace qw {

/// The lab's charged strip before the wall. It slows and shocks every enemy inside, walking or flying.
class ElectricField : public Component {
    QW_COMPONENT(ElectricField, Component)

    /// For each tick.
    float damage = 0;
    /// The share of its speed that an enemy loses while it is inside.
    float slowAmount = 0;
    float attackIntervalTime = 1;
    float nextAttackDelay = 0;
    EnemyZone enemies;

    void Validate() const override;
    void OnDisable() override { enemies.Clear(); }
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

} // namespace qw
