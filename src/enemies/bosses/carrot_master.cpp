/*
 * Adds a ranged attack and a steady call for minions to the shared boss cycle. The minion routine
 * runs beside the cycle, so calls keep their own rhythm whatever he is doing.
 */
#include "enemies/bosses/carrot_master.h"

#include "battle/game_manager.h"
#include "enemies/enemy_spawner.h"
#include "enemies/shots.h"
#include "platform/content/describe.h"

namespace qw {
namespace {

constexpr int kMinionLane = 0;

} // namespace

QW_DESCRIBE(CarrotMaster)
{
    QW_FIELDS(shootPos, projectileName, spawnTime, spawnedEnemyName);
}

void CarrotMaster::Validate() const
{
    Base::Validate();
    ExpectProjectile(projectileName);
    ExpectMinion(spawnedEnemyName);
}

void CarrotMaster::OnObjectSpawn()
{
    Base::OnObjectSpawn();
    StartRoutine(SearchingEnemy());
    StartRoutine(SpawnEnemy());
}

void CarrotMaster::Attack()
{
    ShootBullet(*this, projectileName, *shootPos, AttackDamage());
    PlayAttackSound();
}

Routine CarrotMaster::SpawnEnemy()
{
    for (;;) {
        // The wait comes first, so no minion appears together with the boss.
        co_await Seconds{spawnTime};
        gameManager->enemySpawner->SpawnGeneralEnemy(spawnedEnemyName, kMinionLane, true);
    }
}

} // namespace qw
