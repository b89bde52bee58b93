#pragma once

#include "enemies/bosses/boss.h"

namespace qw {

/// The Night Watch. It burns the wall with all its lamps at once, calls its minions in fives, and after falling back
/// may ring its bell to hurry every enemy along.
class Sentinel : public Boss<EnemyController> {
    QW_COMPONENT(Sentinel, Boss<EnemyController>)

    std::vector<Handle<SceneObject>> shootPos;
    std::string projectileName;
    float spawnTime = 5;
    std::string spawnedEnemyName;
    BuffType buffType = BuffType::MoveSpeed;
    float buffAddPercent = 0.2f;
    float buffDurationTime = 6;

    void ChooseAction() override;
    void LaserAttack(float durationTime) override;
    void SkillAction(int skillIndex) override;

    void Validate() const override;
    void OnObjectSpawn() override;

private:
    Routine Skill1() override;
    Routine SpawnEnemy();
};

} // namespace qw
