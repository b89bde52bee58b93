#pragma once

#include "enemies/kinds/summoning_enemy.h"

namespace qw {

/// The brood hen, who hatches one enemy after another.
class EyeBrood : public SummoningEnemy {
    QW_COMPONENT(EyeBrood, SummoningEnemy)

    std::string spawnedEnemyName;
    Handle<SceneObject> spawnEnemyTransform;
    /// The length of a hatch, and the pause between two.
    float spawnAnimationDelay = 1, spawnDelay = 5;
    float currentSpawnDelayTime = 0;

    void Attack() override;

    void Validate() const override;
    void OnObjectSpawn() override;

private:
    Routine SpawnTimer() { return RepeatSpecialAction(spawnAnimationDelay + spawnDelay, currentSpawnDelayTime); }
    void ChooseAction() override { currentAction = EnemyAction::Attack; }
    Routine Attacking() override { return PlayAndIdle("attack", spawnAnimationDelay); }
};

} // namespace qw
