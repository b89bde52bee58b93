// The timed states that the player's weapons leave on an enemy. Applied again, a state starts its time afresh, except
// for poison and glue, which add a stack. Release stops their routines, and the next set-up clears their fields.

#include "battle/arrow_controller.h"
#include "battle/game_manager.h"
#include "battle/object_pooler.h"
#include "enemies/enemy_controller.h"
#include "platform/scene/random.h"
#include "tables/arrow_info_manager.h"

namespace qw {
namespace {

// The share of the damage that is dealt every second.
constexpr float kBurnShare = 0.2f;
constexpr float kBleedShare = 0.4f;
constexpr float kPoisonShare = 0.15f;
constexpr float kGlueShare = 0.08f;

constexpr std::string_view kBurnEffect = "state0";
constexpr std::string_view kPoisonEffect = "state1";
constexpr std::string_view kBleedEffect = "state2";
constexpr std::string_view kGlueEffect = "state3";
constexpr std::string_view kMarkEffect = "p114";
constexpr float kStackScatter = 0.1f;

constexpr float kStunStep = 0.25f;
constexpr float kSlowStep = 0.2f;
constexpr float kBossSlowShare = 0.01f;
constexpr float kSlowestShare = 0.1f;

constexpr float kKnockbackRate = 4;
constexpr float kKnockbackTail = 0.3f;

Vec2 Scattered(Vec2 point)
{
    return point + Vec2{Random::Range(-kStackScatter, kStackScatter), Random::Range(-kStackScatter, kStackScatter)};
}

} // namespace

Handle<SceneObject> EnemyController::WearEffect(std::string_view tag, Vec2 position)
{
    // The pool may give no effect. The result is then null, and the routines pass it on to
    // `DetachEffect` as it is.
    SceneObject* effect = gameManager->effectObjectPooler->GetPooledObject(tag, position);
    return effect ? AttachEffect(*effect, Object()) : nullptr;
}

// `timer` is a reference to the enemy's field, so applying the state again prolongs the countdown
// that is already running.
Routine EnemyController::ShowWhileRunning(std::string_view tag, Vec2 position, float& timer, float step)
{
    const Handle effect = WearEffect(tag, position);
    co_await CountDown(timer, step);
    DetachEffect(effect);
}

// Waits before each hit, so a timer of 3 gives hits after 1, 2 and 3 seconds, and 2.5 gives three
// as well. `timer` and `damage` are references: a renewed state changes them under the running
// loop, and they must outlive it.
Routine EnemyController::HurtEverySecond(Handle<SceneObject> effect, float& timer, const float& damage)
{
    while (timer > 0) {
        co_await Seconds{1};
        TakeDamage(damage, false);
        timer -= 1;
    }
    timer = 0;
    DetachEffect(effect);
}

void EnemyController::ActivateBurnedState(float damage)
{
    if (!CanBeAffected())
        return;
    // The newest hit replaces both time and damage, even if it is weaker. They are set before the
    // routine starts, because it reads them at once.
    burnedStateCurrentTimer = burnedStateTime;
    burnedDamage = damage * kBurnShare;
    // Only the change from false to true starts a routine. Otherwise each renewal would add
    // another one, and the burn would hurt several times a second.
    if (!std::exchange(burnedState, true))
        StartRoutine(BurnedStateCor());
}

Routine EnemyController::BurnedStateCor()
{
    co_await HurtEverySecond(WearEffect(kBurnEffect, Center()), burnedStateCurrentTimer, burnedDamage);
    burnedDamage = 0;
    burnedState = false;
}

void EnemyController::ActivateBleedingState(float damage)
{
    if (!CanBeAffected())
        return;
    bleedingStateCurrentTimer = bleedingStateTime;
    // It runs like the burn at twice the share: a hit of 50 bleeds for 20 a second and burns for
    // 10.
    bleedingDamage = damage * kBleedShare;
    if (!std::exchange(bleedingState, true))
        StartRoutine(BleedingStateCor());
}

Routine EnemyController::BleedingStateCor()
{
    co_await HurtEverySecond(WearEffect(kBleedEffect, Center()), bleedingStateCurrentTimer, bleedingDamage);
    bleedingDamage = 0;
    bleedingState = false;
}

void EnemyController::ActivatePoisoningState(float damage)
{
    // Each stack has its own routine, time and damage, and runs out by itself. At the limit a
    // further hit is dropped and prolongs nothing.
    if (CanBeAffected() && poisoningState < maxPoisoningState)
        StartRoutine(PoisoningStateCor(damage * kPoisonShare));
}

Routine EnemyController::PoisoningStateCor(float damage)
{
    ++poisoningState;
    // This timer lives in the routine and not in the enemy, so stacks do not share it. It stays
    // valid for `HurtEverySecond`, which is awaited here.
    float timer = poisoningStateTime;
    co_await HurtEverySecond(WearEffect(kPoisonEffect, Scattered(Center())), timer, damage);
    --poisoningState;
}

void EnemyController::ActivateGlueState(float damage, const ArrowController& arrow)
{
    // Only the arrow's index goes into the routine, which outlasts this call and so must not hold
    // on to the arrow itself.
    if (CanBeAffected() && glueState < maxGlueState)
        StartRoutine(GlueStateCor(damage * kGlueShare, arrow.dataIndex));
}

// Each stack shows as the arrow itself, stuck in the body.
Routine EnemyController::GlueStateCor(float damage, int arrowDataIndex)
{
    ++glueState;
    const Handle stuck = WearEffect(kGlueEffect, Scattered(Center()));
    if (stuck) {
        stuck->SetRotation(Random::Range(0.0f, 360.0f));
        stuck->SetParent(mainBodyTransform);
        SpriteRenderer& picture = *stuck->GetInChildren<SpriteRenderer>();
        // One above the first body sprite, so that the arrow is drawn in front of it.
        picture.order = bodySpriteRenderes.First().order + 1;
        if (arrowDataIndex != kNone)
            picture.sprite = ArrowInfoManager::instance->InfoOfOwned(arrowDataIndex).sprite;
    }
    float timer = glueStateTime;
    co_await HurtEverySecond(stuck, timer, damage);
    --glueState;
}

void EnemyController::ActivateStunningState(float stunningStateTime)
{
    if (!CanBeAffected())
        return;
    // The new time replaces what is left, even if it is shorter: a stun of 0.5 seconds on one with
    // 2 left leaves 0.5.
    stunningStateCurrentTimer = stunningStateTime;
    if (!std::exchange(stunningState, true))
        StartRoutine(StunningStateCor());
}

Routine EnemyController::StunningStateCor()
{
    SwitchTo(EnemyAction::Stun);
    co_await CountDown(stunningStateCurrentTimer, kStunStep);
    stunningState = false;
}

void EnemyController::ActivateKnockback(float knockbackPower, bool bossKnockback)
{
    if (CanBeAffected() && (bossKnockback || !isBoss))
        StartRoutine(Knockbacking(knockbackPower));
}

Routine EnemyController::Knockbacking(float knockbackAmount)
{
    for (float rest = knockbackAmount; rest > 0;) {
        // The push slows down as it runs out: its speed is 4 times the rest, but at least 4 * 0.3
        // = 1.2 a second. Without that floor the rest would shrink ever more slowly and hardly
        // reach 0. With a rest of 1 and a frame of 0.02 seconds the step is 0.08.
        const float step = kKnockbackRate * std::max(rest, kKnockbackTail) * Time::Delta();
        Object().Translate(Object().Right() * step);
        KeepWithinReach();
        rest -= step;
        co_await NextFrame{};
    }
}

void EnemyController::KeepWithinReach()
{
    // Only an enemy for which `StaysWherePut` holds is brought back to the edge. The check follows
    // every knockback step.
    if (const Vec2 place = Position(); StaysWherePut() && place.x > GameManager::maxX)
        SetPosition({GameManager::maxX, place.y});
}

void EnemyController::SlowDebuff(float slowRate)
{
    if (!CanBeAffected())
        return;
    // The rate applies to the current speed, so slows multiply: two of 0.5 take a speed of 2 to 1
    // and then to 0.5. The list keeps the amounts lost, here 1 and 0.5, so that they can be added
    // back.
    const float slowed = std::max((1 - slowRate) * currentMoveSpeed, 0.0f);
    slowDebuffList.push_back(currentMoveSpeed - slowed);
    currentMoveSpeed = slowed;
}

void EnemyController::RecoverSlowDebuff()
{
    if (slowDebuffList.empty())
        return;
    // The oldest amount comes back first, whichever slow has ended. The sum is right again once
    // each slow has been matched by one recovery.
    currentMoveSpeed += slowDebuffList.front();
    slowDebuffList.erase(slowDebuffList.begin());
}

void EnemyController::ActivateAccumulableFrostState(float slowTime, float slowRate)
{
    if (!CanBeAffected())
        return;
    frostTimer = slowTime;
    const float share = isBoss ? kBossSlowShare : 1;
    // The share is taken from the final speed, so hits add up: with a final and basic speed of 2
    // and a rate of 0.3 it goes 1.4, 0.8, 0.2 and stays there, at a tenth of the basic speed. The
    // first such hit on a boss takes only 0.006.
    const float slowed = std::max(currentMoveSpeed - share * finalMoveSpeed * slowRate, kSlowestShare * basicMoveSpeed);
    // Counts only what was really lost after the floor, so that the thaw does not give back more
    // than the frost took.
    accumulateFrostSlowAmount += currentMoveSpeed - slowed;
    currentMoveSpeed = slowed;
    if (!std::exchange(frostTimerOn, true))
        StartRoutine(FrostTimer());
    bodySpriteRenderes.SetColor(RestingColor());
}

Routine EnemyController::FrostTimer()
{
    co_await CountDown(frostTimer, kSlowStep);
    // All frost hits end together, since they share one timer. The cap keeps the sum from passing
    // the final speed.
    currentMoveSpeed = std::min(currentMoveSpeed + accumulateFrostSlowAmount, finalMoveSpeed);
    accumulateFrostSlowAmount = 0;
    frostTimerOn = false;
    bodySpriteRenderes.SetColor(BodyTint());
}

void EnemyController::ActivateAccumulableWeakState(float slowTime, float slowRate)
{
    if (!CanBeAffected())
        return;
    weakTimer = slowTime;
    const float share = isBoss ? kBossSlowShare : 1;
    const float longer =
        std::max(currentAttackSpeed + share * finalAttackSpeed * slowRate, kSlowestShare * finalAttackSpeed);
    // `currentAttackSpeed` grows when weakened, as an interval does, so this amount is negative.
    // With a final value of 2 and a rate of 0.25 it becomes 2.5 and stores -0.5, which `WeakTimer`
    // adds to return to 2.
    accumulateWeakSlowAmount += currentAttackSpeed - longer;
    currentAttackSpeed = longer;
    if (!std::exchange(weakTimerOn, true))
        StartRoutine(WeakTimer());
}

Routine EnemyController::WeakTimer()
{
    co_await CountDown(weakTimer, kSlowStep);
    currentAttackSpeed = std::min(currentAttackSpeed + accumulateWeakSlowAmount, finalAttackSpeed);
    accumulateWeakSlowAmount = 0;
    weakTimerOn = false;
}

void EnemyController::ActivateMarkState(float addDamagePercent)
{
    if (!CanBeAffected())
        return;
    markStateCurrentTimer = markStateTime;
    // Marks do not add up: the newest percentage replaces the last, and the routine clears it when
    // the time is over.
    markAddDamagePercent = addDamagePercent;
    if (!std::exchange(markState, true))
        StartRoutine(MarkStateCor());
}

Routine EnemyController::MarkStateCor()
{
    co_await ShowWhileRunning(kMarkEffect, Center(), markStateCurrentTimer, 1);
    markAddDamagePercent = 0;
    markState = false;
}

void EnemyController::SetCastleFirebolt(float damage)
{
    // This has no timer of its own. It stays until `UnsetCastleFirebolt`, and `ResetDebuffState`
    // does not touch it.
    castleFireboltSpawn = true;
    castleFireboltDamage = damage;
}

void EnemyController::UnsetCastleFirebolt()
{
    castleFireboltSpawn = false;
    castleFireboltDamage = 0;
}

void EnemyController::ResetDebuffState()
{
    // The routines must have stopped before this. One still running would later count its stack
    // down from 0. The speeds are not restored here, since `SetEnemyAbility` sets them anew.
    burnedState = bleedingState = stunningState = frostTimerOn = weakTimerOn = markState = false;
    poisoningState = glueState = 0;
    burnedStateCurrentTimer = bleedingStateCurrentTimer = stunningStateCurrentTimer = 0;
    frostTimer = weakTimer = markStateCurrentTimer = 0;
    bleedingDamage = accumulateFrostSlowAmount = accumulateWeakSlowAmount = markAddDamagePercent = 0;
}

} // namespace qw
