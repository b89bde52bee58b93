/*
 * Waits a frame after each spawn before it reads lifeTime, then lets Expire count the time down
 * and spend the flame.
 */
#include "enemies/projectiles/flame_projectile.h"

#include "platform/content/describe.h"

namespace qw {
namespace {

constexpr float kLifeStep = 0.25f;

} // namespace

QW_DESCRIBE(FlameProjectile)
{
    QW_FIELDS(lifeTime);
}

void FlameProjectile::OnObjectSpawn()
{
    Base::OnObjectSpawn();
    StartRoutine(DelayStart());
}

Routine FlameProjectile::DelayStart()
{
    co_await NextFrame{};
    // The count runs on a copy, so lifeTime itself stays as set.
    currentLifeTime = lifeTime;
    co_await Expire(currentLifeTime, kLifeStep);
}

} // namespace qw
