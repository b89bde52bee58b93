/*
 * Starts looking for a target at each spawn, and strikes the one found in Attack.
 */
#include "enemies/kinds/melee_enemy.h"

#include "platform/content/describe.h"

namespace qw {

QW_DESCRIBE(MeleeEnemy) {}

void MeleeEnemy::OnObjectSpawn()
{
    Base::OnObjectSpawn();
    StartRoutine(SearchingEnemy());
}

void MeleeEnemy::Attack()
{
    PlayAttackSound();
    StrikeTarget(AttackDamage());
}

} // namespace qw
