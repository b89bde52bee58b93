#pragma once

#include "enemies/bosses/boss.h"
#include "enemies/kinds/melee_enemy.h"

namespace qw {

/// Archdruid Hoot. He smashes the barricades as he enters and beats the wall with his staff. From afar he opens gates
/// behind himself, four for magic enemies or two for heretics.
class HereticLord : public Boss<MeleeEnemy> {
    QW_COMPONENT(HereticLord, Boss<MeleeEnemy>)

    HereticLord() { withdrawAddProbabilty = 0.15f; }

    /// Each gate draws one of these.
    std::vector<std::string> spawnedMagicEnemyName;
    std::string spawnedHereticEnemyName;
    /// The length of either skill.
    float spawnDelay = 6;

    void ChooseAction() override;
    void SkillAction(int skillIndex) override;
    /// Opens the gate that is number `order` from the bottom.
    void SpawnEnemy(bool heretic, int enemyNameIndex, int order);

    void Validate() const override;
    void OnObjectSpawn() override;

private:
    Routine Skill1() override;
    Routine Skill2() override;
};

} // namespace qw
