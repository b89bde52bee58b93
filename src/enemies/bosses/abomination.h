#pragma once

#include "enemies/bosses/world_boss_enemy.h"

namespace qw {

/// Old Button-Eye. He smashes the barricades as he enters and hammers the wall from close up; from afar he burns it
/// with his eye or toughens every enemy.
class Abomination : public WorldBossEnemy {
    QW_COMPONENT(Abomination, WorldBossEnemy)

    Handle<SceneObject> laserShootPos;
    std::string projectileName;
    float laserAddDamage = 3.5f;
    static constexpr float laserDurationTime = 2;
    BuffType buffType = BuffType::Defense;
    float buffAddPercent = 0.5f;
    float buffDurationTime = 3;
    float spawnTime = 5;
    std::array<std::string, 3> spawnedEnemyName;

    void ChooseAction() override;
    void Attack() override;
    void SkillAction(int skillIndex) override;
    void Skill1Laser();

    void Validate() const override;
    void OnObjectSpawn() override;

private:
    Routine Skill1() override;
    Routine Skill2() override;
    Routine SpawnEnemy();
};

} // namespace qw
