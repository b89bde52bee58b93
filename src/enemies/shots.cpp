/*
 * Takes projectiles from the enemy bullet pool and fills in what the shooter decides. Every shot
 * goes through `Fire`, which sets the damage, and the lob and the beam then add their own fields.
 * These are written after the spawn, so a projectile can rely on them only from a later frame. The
 * `Expect` helpers check the tags and names that such shots and summons will ask the pools for.
 */
#include "enemies/shots.h"

#include "battle/game_manager.h"
#include "battle/object_pooler.h"
#include "battle/scene_names.h"
#include "enemies/enemy_controller.h"
#include "platform/base/content_error.h"

#include <fmt/format.h>

namespace qw {
namespace {

constexpr float kLobOvershoot = 0.5f;

template <class Projectile>
Projectile* Fire(const EnemyController& shooter, std::string_view tag, Vec2 position, float rotation, float damage)
{
    auto* projectile = shooter.gameManager->enemyBulletObjectPooler->Spawn<Projectile>(tag, position, rotation);
    // The pool may have nothing to give, so the null is handed on and each caller tests it before
    // writing further fields.
    if (projectile)
        projectile->projectileDamage = damage;
    return projectile;
}

} // namespace

StraightProjectile* ShootBullet(const EnemyController& shooter, std::string_view tag, Vec2 position, float rotation,
                                float damage)
{
    return Fire<StraightProjectile>(shooter, tag, position, rotation, damage);
}

StraightProjectile* ShootBullet(const EnemyController& shooter, std::string_view tag, const SceneObject& muzzle,
                                float damage)
{
    return ShootBullet(shooter, tag, muzzle.Position(), muzzle.LocalRotation(), damage);
}

ParabolaProjectile* LobAtWall(const EnemyController& shooter, std::string_view tag, const SceneObject& muzzle,
                              float damage)
{
    auto* shell = Fire<ParabolaProjectile>(shooter, tag, muzzle.Position(), muzzle.LocalRotation(), damage);
    // With the wall at x -2 and the muzzle at x 6 the range is 8.5. The shell adds its own
    // `offset`, 0.5 by default, and lands at x -3.
    if (shell)
        shell->range = std::abs(shooter.gameManager->castleWallFrontVector.x - muzzle.Position().x) + kLobOvershoot;
    return shell;
}

LaserProjectile* ShootLaser(EnemyController& shooter, std::string_view tag, SceneObject& muzzle, float damagePerSecond,
                            float range, float seconds)
{
    // The damage is passed on per second, because `LastingProjectile` scales it by the length of
    // its tick.
    auto* laser = Fire<LaserProjectile>(shooter, tag, muzzle.Position(), muzzle.LocalRotation(), damagePerSecond);
    if (laser) {
        shooter.AttachEffect(laser->Object(), muzzle);
        laser->laserRange = range;
        laser->durationTime = seconds;
    }
    return laser;
}

void ExpectProjectile(std::string_view tag)
{
    ExpectPool(Poolers::kEnemyBullets, tag);
}

void ExpectMinion(std::string_view name)
{
    ExpectPool(Poolers::kEnemies, name);
}

void ExpectMinions(std::span<const std::string> names, size_t atLeast)
{
    // With the default of 1 an empty list does not pass. With 0 it does, and no name is looked up.
    Expect(names.size() >= atLeast, fmt::format("the names of at least {} minions", atLeast));
    for (const std::string& name : names)
        ExpectMinion(name);
}

} // namespace qw
