/*
 * Strikes the first enemy it touches and then switches itself off, or does so unused when its time
 * runs out. OnObjectSpawn must run before each use, to clear `alreadyHit` and start the timer.
 */
#include "skills/attackable_object.h"

#include "core/sound_manager.h"
#include "enemies/enemy_controller.h"
#include "platform/content/describe.h"
#include "skills/enemy_zone.h"

namespace qw {

QW_DESCRIBE(AttackableObject)
{
    QW_FIELDS(lifeTime, damage, attackSound);
    QW_STATE(alreadyHit);
}

void AttackableObject::OnObjectSpawn()
{
    alreadyHit = false;
    StartRoutine(DisableItselfCor());
}

Routine AttackableObject::DisableItselfCor()
{
    // Even with a `lifeTime` of 0 it stays until the next frame.
    co_await NextFrame{};
    if (lifeTime > 0)
        co_await Seconds{lifeTime};
    DisableItself();
}

void AttackableObject::DisableItself()
{
    // Turns away contacts that still arrive after the strike, so one use hurts one enemy.
    alreadyHit = true;
    SetActive(false);
}

void AttackableObject::OnTriggerEnter(Collider& other)
{
    if (EnemyController* enemy = EnemyOf(other); enemy && !alreadyHit)
        OnEnemyContact(*enemy);
}

void AttackableObject::OnEnemyContact(EnemyController& enemy)
{
    Strike(enemy);
    DisableItself();
}

void AttackableObject::Strike(EnemyController& enemy, bool activeHitEffect) const
{
    SoundManager::Instance().AttackSound(attackSound);
    enemy.TakeDamage(damage, activeHitEffect);
}

} // namespace qw
