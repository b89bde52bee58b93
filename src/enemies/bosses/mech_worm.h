#pragma once

#include "enemies/burrowing_enemy.h"

namespace qw {

/// Borehard, the boss that never walks. It comes up somewhere in the field, lobs slag at the wall or spits out minions,
/// and dives again.
class MechWorm : public BurrowingEnemy {
    QW_COMPONENT(MechWorm, BurrowingEnemy)

    MechWorm() { appearPositionOffset = 4; }

    /// Its mouth.
    Handle<SceneObject> shootPos;
    std::string projectileName;
    std::string spawnedEnemyName;

    void ChooseAction();
    void ActiveMechWormModel(bool active) { ActiveModel(active); }
    void ParabolaAttack() override;
    void SkillAction(int skillIndex) override;

    void Validate() const override;

private:
    Routine Idle() override;
    Routine Attacking() override;
    Routine Skill1() override;
    Routine Skill2() override;
};

} // namespace qw
