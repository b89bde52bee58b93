#pragma once

#include "enemies/kinds/summoning_enemy.h"

namespace qw {

/// The moth acolyte, who mostly opens a row of gates behind itself, and otherwise hurries every enemy along.
class Heretic : public SummoningEnemy {
    QW_COMPONENT(Heretic, SummoningEnemy)

    /// One for each gate, from the bottom.
    std::vector<std::string> spawnedEnemyName;
    /// The length of a skill, and the pause between two.
    float animationDelay = 0.5f, skillDelay = 5;
    float currentSkillDelayTime = 0;
    BuffType buffType = BuffType::MoveSpeed;
    float buffAddPercent = 0.2f;
    float buffDurationTime = 3;

    void SkillAction(int skillIndex) override;
    void SpawnEnemy(int enemyNameIndex);

    void Validate() const override;
    void OnObjectSpawn() override;

private:
    Routine SkillTimer() { return RepeatSpecialAction(animationDelay + skillDelay, currentSkillDelayTime); }
    void ChooseAction() override;
    Routine Skill1() override { return PlayAndIdle("skill1", animationDelay); }
    Routine Skill2() override { return PlayAndIdle("skill2", animationDelay); }
};

} // namespace qw
