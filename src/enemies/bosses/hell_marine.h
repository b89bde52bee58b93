#pragma once

#include "enemies/bosses/world_boss_enemy.h"

namespace qw {

/// Foreman Buzztooth. He shoots nails from a distance, fires a log rocket, or runs up to strike once with his saw and
/// then backs far away.
class HellMarine : public WorldBossEnemy {
    QW_COMPONENT(HellMarine, WorldBossEnemy)

    Handle<SceneObject> basicShootPos, missileShootPos;
    std::string projectileName, missileName;
    float skill1MoveSpeed = 6;
    static constexpr float skill1AttackRange = 1;
    float skill1AddDamage = 3.5f, skill2AddDamage = 2.5f;
    float spawnTime = 5;
    std::array<std::string, 5> spawnedEnemyName;

    void ChooseAction() override;
    SearchResult FindPlayerObject() override;
    void Attack() override;
    void SkillAction(int skillIndex) override;
    void Skill2Attack();

    void Validate() const override;
    void OnObjectSpawn() override;

private:
    Routine Idle() override;
    Routine Skill1() override;
    Routine Skill2() override;
    Routine SpawnEnemy();
};

} // namespace qw
