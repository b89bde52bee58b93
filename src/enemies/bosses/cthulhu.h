#pragma once

#include "enemies/bosses/world_boss_enemy.h"

namespace qw {

/// Dowager Gloomlure. She casts single bolts, and spews a barrage of them that quickens as it goes. Her brood rises
/// from the ground, at the wall and in the middle of the field.
class Cthulhu : public WorldBossEnemy {
    QW_COMPONENT(Cthulhu, WorldBossEnemy)

    Handle<SceneObject> basicShootPos, skillShootPos;
    static constexpr float meleeSpawnXpos = -6, rangeSpawnXpos = 1;
    std::string projectileName;
    /// The pause after each minion, and the longer one before each wave of them.
    float spawnTime = 2, spawnRestTime = 3;
    /// The melee minion, then the ranged one.
    std::array<std::string, 2> spawnedEnemyName;

    void ChooseAction() override { ChooseByStreak(); }
    void Attack() override;
    void SkillAction(int skillIndex) override;

    void Validate() const override;
    void OnObjectSpawn() override;

private:
    Routine Skill1() override;
    Routine Skill1ShootMissiles();
    Routine SpawnEnemy();
};

} // namespace qw
