/*
 * Flies a shell along a tweened arc and spends it at the landing point. A spawn starts two
 * routines side by side, the life clock and the flight, and `Fly` also decides when the collider
 * may touch anything.
 */
#include "enemies/projectiles/parabola_projectile.h"

#include "platform/animation/tween.h"
#include "platform/content/describe.h"
#include "platform/physics/collider.h"
#include "platform/scene/random.h"

namespace qw {
namespace {

constexpr float kLifeStep = 1;
constexpr float kHarmlessShare = 0.75f;
constexpr float kLeastTilt = 15, kMostTilt = 18;

} // namespace

QW_DESCRIBE(ParabolaProjectile)
{
    QW_FIELDS(lifeTime, jumpPower, doJumpDuration, colliderDisableInstantly, rotate, offset);
}

void ParabolaProjectile::Validate() const
{
    Base::Validate();
    // The clock starts at the spawn, so a shorter life would end the shell in mid-air.
    Expect(doJumpDuration > 0 && lifeTime >= doJumpDuration, "a life at least as long as its arc");
}

void ParabolaProjectile::OnCreate()
{
    Base::OnCreate();
    col = &Require<Collider>();
}

void ParabolaProjectile::OnObjectSpawn()
{
    currentLifeTime = lifeTime;
    StartRoutine(Expire(currentLifeTime, kLifeStep));
    StartRoutine(Fly());
}

Routine ParabolaProjectile::Fly()
{
    col->SetEnabled(!colliderDisableInstantly);
    // `LobAtWall` writes `range` only after the spawn, so the landing point has to wait a frame.
    co_await NextFrame{};
    currentDoJumpDuration = doJumpDuration;
    const Vec2 landing = Position() - Vec2{range + offset, 0};
    Tween::Jump(Object(), landing, jumpPower, currentDoJumpDuration).With(Ease::Linear).OnComplete([this] { Spend(); });
    if (rotate)
        Tween::Turn(Object(), Random::Range(kLeastTilt, kMostTilt), currentDoJumpDuration);
    // With an arc of 1 second, a collider that was switched off comes on after 0.75 seconds.
    co_await Seconds{kHarmlessShare * currentDoJumpDuration};
    col->SetEnabled(true);
}

} // namespace qw
