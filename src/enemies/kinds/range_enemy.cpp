/*
 * Fires projectiles from one or more shoot points. The attack methods differ in the projectile
 * they ask for and in how they limit its reach; all of them go through Fire, which takes the
 * projectile from the pool, sets its damage and plays the sound.
 */
#include "enemies/kinds/range_enemy.h"

#include "battle/game_manager.h"
#include "battle/object_pooler.h"
#include "battle/scene_names.h"
#include "enemies/projectiles/flame_projectile.h"
#include "enemies/projectiles/laser_projectile.h"
#include "enemies/projectiles/parabola_projectile.h"
#include "enemies/projectiles/straight_projectile.h"
#include "platform/content/describe.h"

namespace qw {

QW_DESCRIBE(RangeEnemy)
{
    QW_FIELDS(shootPos, projectileName, lifeTimeOffset);
}

void RangeEnemy::Validate() const
{
    Base::Validate();
    ExpectPool(Poolers::kEnemyBullets, projectileName);
}

void RangeEnemy::OnObjectSpawn()
{
    Base::OnObjectSpawn();
    StartRoutine(SearchingEnemy());
}

template <class Projectile>
Projectile* RangeEnemy::Fire(const SceneObject& muzzle)
{
    auto* projectile = gameManager->enemyBulletObjectPooler->Spawn<Projectile>(projectileName, muzzle.Position(),
                                                                               muzzle.LocalRotation());
    // The pool may have none to give. Then there is no sound either, and callers must check the
    // result before they set anything.
    if (projectile) {
        projectile->projectileDamage = AttackDamage();
        PlayAttackSound();
    }
    return projectile;
}

void RangeEnemy::FireBullet(const SceneObject& muzzle)
{
    if (auto* bullet = Fire<StraightProjectile>(muzzle))
        bullet->lifeTime = lifeTimeOffset + finalAttackRange / bullet->projectileSpeed;
}

void RangeEnemy::Attack()
{
    for (const SceneObject* muzzle : shootPos)
        FireBullet(*muzzle);
}

void RangeEnemy::SpecificShootPosAttack(int shootPosIndex)
{
    // The index comes from animation data, so it is checked before it is used.
    Expect(shootPosIndex >= 0 && shootPosIndex < std::ssize(shootPos),
           "a clip event that names one of the shoot points");
    FireBullet(*shootPos[shootPosIndex]);
}

void RangeEnemy::ParabolaAttack()
{
    for (const SceneObject* muzzle : shootPos)
        if (auto* shell = Fire<ParabolaProjectile>(*muzzle))
            shell->range = finalAttackRange;
}

void RangeEnemy::FlameAttack(float lifeTime)
{
    for (SceneObject* muzzle : shootPos) {
        if (auto* flame = Fire<FlameProjectile>(*muzzle)) {
            // Tied to the muzzle, as the flame goes on burning after the shot while the shooter
            // may move.
            AttachEffect(flame->Object(), *muzzle);
            flame->lifeTime = lifeTime;
        }
    }
}

void RangeEnemy::LaserAttack(float durationTime)
{
    for (SceneObject* muzzle : shootPos) {
        if (auto* laser = Fire<LaserProjectile>(*muzzle)) {
            AttachEffect(laser->Object(), *muzzle);
            laser->laserRange = finalAttackRange;
            laser->durationTime = durationTime;
        }
    }
}

} // namespace qw
