/*
 * Runs a boss that fires one full-damage bullet from each of its horns per attack, while a
 * separate endless routine, started at spawn, calls a row of three minions every spawnTime
 * seconds.
 */
#include "enemies/bosses/madman.h"

#include "enemies/minions.h"
#include "enemies/shots.h"
#include "platform/content/describe.h"

namespace qw {

QW_DESCRIBE(Madman)
{
    QW_FIELDS(shootPos, projectileName, spawnTime, spawnedEnemyName);
}

void Madman::Validate() const
{
    Base::Validate();
    ExpectProjectile(projectileName);
    ExpectMinions(spawnedEnemyName);
}

void Madman::OnObjectSpawn()
{
    Base::OnObjectSpawn();
    StartRoutine(SearchingEnemy());
    StartRoutine(SpawnEnemy());
}

void Madman::Attack()
{
    for (const SceneObject* horn : shootPos)
        ShootBullet(*this, projectileName, *horn, AttackDamage());
    PlayAttackSound();
}

Routine Madman::SpawnEnemy()
{
    // Bound by reference to the member array, so no names are copied and the boss must outlive the
    // routine.
    const auto& [flank, middle] = spawnedEnemyName;
    for (;;) {
        co_await Seconds{spawnTime};
        SpawnMinionRow(*gameManager, {{flank, 0}, {flank, -2}, {middle, -1}});
    }
}

} // namespace qw
