#pragma once

#include "battle/pooled_object.h"
#include "platform/scene/component.h"

namespace qw {

class EnemyController;
class LineRenderer;

/// A glowing eye that rides on the tip of an arrow, and sears the enemies it passes with short pulses.
class HellLaser : public Component, public IPooledObject {
    QW_COMPONENT(HellLaser, Component)

    int maxTarget = 3;
    /// For each pulse and target.
    float damage = 0;
    /// The game time of the next pulse. Kept from one arrow to the next.
    double nextAttackDelay = 0;
    float attackIntervalTime = 0.25f;
    float detectRange = 3;
    std::vector<Handle<EnemyController>> targetEnemies;
    /// A beam for each target.
    std::vector<Handle<LineRenderer>> lineRenderer;

    /// Fills `targetEnemies`, and tells whether there are any.
    bool FindEnemyObject();

    void Validate() const override;
    void OnObjectSpawn() override;
    void OnDisable() override;

private:
    Routine Shoot();
    void HideBeams();
};

} // namespace qw
