/*
 * Adds a slow for enemies on the ground and a timed end to the ground trap.
 */
#include "skills/objects/drill_drone.h"

#include "enemies/enemy_controller.h"
#include "platform/content/describe.h"

namespace qw {

QW_DESCRIBE(DrillDrone)
{
    QW_FIELDS(slowAmount, drillSpriteRenderer);
    QW_STATE(lifeTime);
}

void DrillDrone::OnObjectSpawn()
{
    Base::OnObjectSpawn();
    StartRoutine(LifeTimeCalculat());
}

Routine DrillDrone::LifeTimeCalculat()
{
    // The cast writes lifeTime only after Spawn has returned, so it is read a frame later.
    co_await NextFrame{};
    co_await Seconds{lifeTime};
    DisableItself();
}

void DrillDrone::Catch(EnemyController& enemy)
{
    // Add refuses one that is already listed, which keeps the slow from being applied twice. With
    // slowAmount 0.3 a speed of 2 becomes 1.4.
    if (enemy.positionType.ground && enemies.Add(enemy))
        enemy.currentMoveSpeed *= 1 - slowAmount;
}

void DrillDrone::Release(EnemyController& enemy)
{
    if (enemies.Remove(enemy))
        enemy.currentMoveSpeed = enemy.basicMoveSpeed;
}

} // namespace qw
