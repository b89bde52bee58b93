/*
 * Hatches one enemy per round of a timer started at each spawn; by default a round takes 1 + 5 = 6
 * seconds. The attack action stands for the hatch.
 */
#include "enemies/kinds/eye_brood.h"

#include "battle/game_manager.h"
#include "enemies/enemy_spawner.h"
#include "enemies/shots.h"
#include "platform/content/describe.h"

namespace qw {
namespace {

constexpr float kDropTime = 0.5f;
constexpr float kHatchlingIdleTime = 1;

} // namespace

QW_DESCRIBE(EyeBrood)
{
    QW_FIELDS(spawnedEnemyName, spawnEnemyTransform, spawnAnimationDelay, spawnDelay);
}

void EyeBrood::Validate() const
{
    Base::Validate();
    ExpectMinion(spawnedEnemyName);
}

void EyeBrood::OnObjectSpawn()
{
    Base::OnObjectSpawn();
    StartRoutine(SpawnTimer());
}

void EyeBrood::Attack()
{
    PlayAttackSound();
    const Vec2 nest = spawnEnemyTransform->Position();
    if (EnemyController* hatchling = gameManager->enemySpawner->SpawnEnemyAt(spawnedEnemyName, nest)) {
        hatchling->initAction = EnemyAction::Idle;
        // The hatchling rests for 1 second and drops for 0.5, so it has landed before it acts.
        hatchling->idleTime = kHatchlingIdleTime;
        // It falls straight down from the nest to the height at which the hen stands.
        hatchling->DOMoveItself({nest.x, Position().y}, kDropTime);
        hatchling->DelayedSetSortingLayer(kDropTime);
    }
}

} // namespace qw
