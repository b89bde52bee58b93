#pragma once

#include "enemies/bosses/boss.h"

namespace qw {

/// Maestro Bellows. He blasts the wall from all his horns at once and calls his minions in threes. He has no skill.
class Madman : public Boss<EnemyController> {
    QW_COMPONENT(Madman, Boss<EnemyController>)

    std::vector<Handle<SceneObject>> shootPos;
    std::string projectileName;
    float spawnTime = 5;
    /// The kind on the flanks of a group, and the kind in its middle.
    std::array<std::string, 2> spawnedEnemyName;

    void Attack() override;

    void Validate() const override;
    void OnObjectSpawn() override;

private:
    Routine SpawnEnemy();
};

} // namespace qw
