#pragma once

#include "enemies/bosses/boss.h"

namespace qw {

/// Farmer Gourdon, the first boss that a player meets. He fires one carrot at a time, has no skill, and calls single
/// minions to the top of the field.
class CarrotMaster : public Boss<EnemyController> {
    QW_COMPONENT(CarrotMaster, Boss<EnemyController>)

    Handle<SceneObject> shootPos;
    std::string projectileName;
    float spawnTime = 5;
    std::string spawnedEnemyName;

    void Attack() override;

    void Validate() const override;
    void OnObjectSpawn() override;

private:
    Routine SpawnEnemy();
};

} // namespace qw
