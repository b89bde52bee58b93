/*
 * Moves a bullet along its own left in physics steps. A spawn sets the default life and no speed,
 * then `Fly` waits a frame, in which the shooter may change `lifeTime`, before it starts the speed
 * and the life clock.
 */
#include "enemies/projectiles/straight_projectile.h"

#include "platform/content/describe.h"

namespace qw {
namespace {

// Unless the shooter gives it another.
constexpr float kLifeTime = 10;
constexpr float kLifeStep = 0.25f;

} // namespace

QW_DESCRIBE(StraightProjectile)
{
    QW_FIELDS(projectileSpeed);
}

void StraightProjectile::Validate() const
{
    Base::Validate();
    Expect(projectileSpeed > 0, "a speed above 0");
}

void StraightProjectile::OnObjectSpawn()
{
    lifeTime = kLifeTime;
    // A physics step can come before `Fly` resumes, and the speed of a former flight must not
    // carry over into it.
    currentSpeed = 0;
    StartRoutine(Fly());
}

Routine StraightProjectile::Fly()
{
    co_await NextFrame{};
    currentSpeed = projectileSpeed;
    currentLifeTime = lifeTime;
    co_await Expire(currentLifeTime, kLifeStep);
}

void StraightProjectile::FixedUpdate()
{
    Object().Translate(-Object().Right() * (currentSpeed * Time::kPhysicsStep));
}

} // namespace qw
