#pragma once

#include "enemies/bosses/boss.h"
#include "enemies/kinds/melee_enemy.h"

namespace qw {

/// Sir Pinchalot. He smashes the barricades as he enters and hacks at the wall. From afar he either charges it with one
/// heavy blow or toughens every enemy.
class Ronin : public Boss<MeleeEnemy> {
    QW_COMPONENT(Ronin, Boss<MeleeEnemy>)

    Ronin() { withdrawAddProbabilty = 0.1f; }

    BuffType buffType = BuffType::Defense;
    float buffAddPercent = 0.5f;
    float buffDurationTime = 3;
    float chargeMoveSpeed = 4;
    float chargeAddDamageBonus = 3;
    float spawnTime = 5;
    std::string spawnedEnemyName;

    void ChooseAction() override;
    void SkillAction(int skillIndex) override;

    void Validate() const override;
    void OnObjectSpawn() override;

private:
    Routine Skill1() override;
    Routine Skill2() override;
    Routine SpawnEnemy();
};

} // namespace qw
