#pragma once

#include "enemies/bosses/world_boss_enemy.h"

namespace qw {

/// The Siege Snail. It flattens the barricades as it enters and fires fast cannonballs; its skills let a minion out of
/// its gate or lob a mine at the wall.
class MachineFortress : public WorldBossEnemy {
    QW_COMPONENT(MachineFortress, WorldBossEnemy)

    Handle<SceneObject> basicShootPos, missileShootPos, spawnPos;
    std::string projectileName, missileName;
    float skill2AddDamage = 2.5f;
    std::vector<std::string> spawnedEnemyName;

    void ChooseAction() override;
    void Attack() override;
    void SkillAction(int skillIndex) override;
    void Skill1SpawnEnemy();
    void Skill2Attack();

    void Validate() const override;
    void OnObjectSpawn() override;

private:
    Routine Skill1() override;
    Routine Skill2() override;
};

} // namespace qw
