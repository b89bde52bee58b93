#pragma once

// The ways in which bosses and special enemies fire. A projectile leaves the muzzle at the muzzle's local rotation.
// None of these makes a sound, and each gives none if the pool has no projectile to give.

#include "enemies/projectiles/laser_projectile.h"
#include "enemies/projectiles/parabola_projectile.h"
#include "enemies/projectiles/straight_projectile.h"

namespace qw {

class EnemyController;

StraightProjectile* ShootBullet(const EnemyController& shooter, std::string_view tag, Vec2 position, float rotation,
                                float damage);
StraightProjectile* ShootBullet(const EnemyController& shooter, std::string_view tag, const SceneObject& muzzle,
                                float damage);
/// Aimed just beyond the face of the castle wall, from wherever the muzzle is.
ParabolaProjectile* LobAtWall(const EnemyController& shooter, std::string_view tag, const SceneObject& muzzle,
                              float damage);
/// The beam rides on the muzzle and goes with the shooter.
LaserProjectile* ShootLaser(EnemyController& shooter, std::string_view tag, SceneObject& muzzle, float damagePerSecond,
                            float range, float seconds);

// For `Validate`.
void ExpectProjectile(std::string_view tag);
void ExpectMinion(std::string_view name);
void ExpectMinions(std::span<const std::string> names, size_t atLeast = 1);

} // namespace qw
