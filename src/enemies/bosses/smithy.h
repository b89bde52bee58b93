#pragma once

#include "enemies/bosses/boss.h"
#include "enemies/kinds/melee_enemy.h"

namespace qw {

/// Old King Stump. He smashes the barricades as he enters and hammers the wall. From afar he mostly throws his hammer,
/// and now and then shakes minions out of his branches.
class Smithy : public Boss<MeleeEnemy> {
    QW_COMPONENT(Smithy, Boss<MeleeEnemy>)

    Smithy() { withdrawAddProbabilty = 0.1f; }

    std::string spawnedEnemyName;
    std::string skillProjectileName;
    Handle<SceneObject> skillShootPos;
    /// How much harder than a blow the thrown hammer hits.
    float skillDamageBonusRate = 0;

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
