/*
 * Two things run side by side: a routine that opens the hole, waits and closes it, and a physics
 * tick that hurts whatever the trigger callbacks have put into the zone.
 */
#include "skills/perks/wormhole.h"

#include "platform/content/describe.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"

namespace qw {

QW_DESCRIBE(Wormhole)
{
    QW_FIELDS(lifeTime, blackholeAttackIntervalTime, createSpeed, wormholeSpriteRenderer, particles);
    QW_STATE(damage);
}

void Wormhole::Validate() const
{
    // With a createSpeed of 0 the opening loop would never end, as t would stay at 0.
    Expect(blackholeAttackIntervalTime > 0 && createSpeed > 0, "a tick interval and a createSpeed above 0");
}

void Wormhole::OnObjectSpawn()
{
    // Sets the size before the routine's first wait, so that no earlier size shows for a frame.
    Open(0);
    StartRoutine(AppearWormhole());
}

Routine Wormhole::AppearWormhole()
{
    co_await NextFrame{};
    for (float t = 0; t < 1; t += Time::Delta() * createSpeed) {
        Open(t);
        co_await NextFrame{};
    }
    // Opening and closing take 1 / createSpeed each: with the defaults, 5 - 2 / 4 leaves 4.5
    // seconds in between.
    co_await Seconds{lifeTime - 2 / createSpeed};
    for (float t = 0; t < 1; t += Time::Delta() * createSpeed) {
        Open(1 - t);
        co_await NextFrame{};
    }
    SetActive(false);
}

void Wormhole::Open(float share)
{
    Object().SetLocalScale(share);
    TintHole(*wormholeSpriteRenderer, particles, share);
}

void Wormhole::FixedUpdate()
{
    if (TickIsDue(nextAttackDelay, blackholeAttackIntervalTime))
        enemies.Crush(damage);
}

void Wormhole::OnTriggerEnter(Collider& other)
{
    if (EnemyController* enemy = EnemyOf(other))
        enemies.Catch(*enemy);
}

void Wormhole::OnTriggerExit(Collider& other)
{
    if (EnemyController* enemy = EnemyOf(other))
        enemies.Release(*enemy);
}

} // namespace qw
