#pragma once

#include "enemies/kinds/posted_enemy.h"

namespace qw {

/// Keeps its distance and, at a steady beat, buffs every enemy on the field. Not even a stun makes it miss a beat.
class BuffEnemy : public PostedEnemy {
    QW_COMPONENT(BuffEnemy, PostedEnemy)

    /// Seconds that one cast takes.
    float buffAttackDelay = 1.2f;
    BuffType buffType = BuffType::Attack;
    float buffAddPercent = 0.2f;
    float buffDurationTime = 3;
    /// Seconds until the next cast.
    float currentBuffDelayTime = 0;

    void OnObjectSpawn() override;
    void Attack() override;

protected:
    Routine Attacking() override;

private:
    Routine BuffTimer();
};

} // namespace qw
