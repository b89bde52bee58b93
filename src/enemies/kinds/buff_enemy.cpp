/*
 * Casts a buff on a timer that runs beside the action routines. BuffTimer switches to the attack,
 * Attacking plays it and returns to idle, and Attack applies the buff.
 */
#include "enemies/kinds/buff_enemy.h"

#include "platform/animation/animator.h"
#include "platform/content/describe.h"

namespace qw {
namespace {

// Long enough for its stats to be set up.
constexpr float kFirstWait = 0.1f;
constexpr float kTimerStep = 0.5f;

} // namespace

QW_DESCRIBE(BuffEnemy)
{
    QW_FIELDS(buffAttackDelay, buffType, buffAddPercent, buffDurationTime);
}

void BuffEnemy::OnObjectSpawn()
{
    Base::OnObjectSpawn();
    StartRoutine(BuffTimer());
}

Routine BuffEnemy::BuffTimer()
{
    co_await Seconds{kFirstWait};
    for (;;) {
        // Includes the cast's own length, as the timer does not wait for Attacking. With 1.2 and
        // an attack speed of 3 this is 4.2, which half-second steps stretch to 4.5.
        currentBuffDelayTime = buffAttackDelay + currentAttackSpeed;
        while (currentBuffDelayTime > 0) {
            currentBuffDelayTime -= kTimerStep;
            co_await Seconds{kTimerStep};
        }
        SwitchTo(EnemyAction::Attack);
        // Guarantees a wait in each round, even if the delay above is zero.
        co_await NextFrame{};
    }
}

Routine BuffEnemy::Attacking()
{
    bodyAnimator->SetTrigger("attack");
    co_await Seconds{buffAttackDelay};
    SwitchTo(EnemyAction::Idle);
}

void BuffEnemy::Attack()
{
    PlayAttackSound();
    ActivateBuffSkill(buffType, buffAddPercent, buffDurationTime);
}

} // namespace qw
