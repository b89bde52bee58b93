#pragma once

#include "enemies/bosses/boss.h"
#include "enemies/kinds/range_enemy.h"

namespace qw {

/// Queen Wobble. She spits at the wall from a distance, and after falling back bursts out broods of slimes. Defeating
/// her is an achievement.
class SlimeQueen : public Boss<RangeEnemy> {
    QW_COMPONENT(SlimeQueen, Boss<RangeEnemy>)

    SlimeQueen() { withdrawAddProbabilty = 0.1f; }

    std::string spawnedEnemyName;
    Handle<SceneObject> spawnPos;
    /// The length of a burst.
    float skillDelay = 3;
    /// A brood is this large, give or take one.
    int spawnCount = 5;

    void ChooseAction() override { ChooseByStreak(); }
    void SkillAction(int skillIndex) override;
    void Dead() override;

    void Validate() const override;

private:
    Routine Skill1() override;
};

} // namespace qw
