/*
 * Carries what summons have in common: final stats worked out from the basic ones, a steady drain
 * of hit points, and a switch between actions. Each action is one routine with its own handle, and
 * a switch stops all of these before it starts the next. The drain runs beside them and is not
 * touched by a switch. Derived units fill in the actions and move on by calling `SwitchTo`.
 */
#include "skills/summons/summon.h"

#include "battle/game_manager.h"
#include "platform/animation/animator.h"
#include "platform/content/describe.h"
#include "platform/physics/collider.h"
#include "platform/scene/random.h"

namespace qw {
namespace {

constexpr float kDrainInterval = 0.5f;
// Keeps a pack from lining up at one distance.
constexpr float kShortestReach = 0.95f, kLongestReach = 1.05f;

} // namespace

QW_DESCRIBE(Summon)
{
    QW_FIELDS(lifeTime, basicDamage, basicAttackSpeed, initAttackSpeed, basicMoveSpeed, basicAttackRange,
              deathEffectName, initAction, initSpawnStopDelay);
    QW_STATE(currentLifeTime, currentMoveSpeed, currnetAttackSpeed, finalDamage, finalAttackRange, currentAction);
    QW_OPERATIONS(InitSummon);
}

void Summon::Validate() const
{
    Expect(lifeTime > 0 && basicAttackSpeed > 0, "a lifeTime and a basicAttackSpeed above 0");
}

void Summon::OnCreate()
{
    Base::OnCreate();
    bodyAnimator = &Object().Descendant("Body").Require<Animator>();
    col = &Require<Collider>();
}

void Summon::OnObjectSpawn()
{
    Base::OnObjectSpawn();
    InitSummon();
}

void Summon::SetAbility()
{
    // Raises hit points, armor and damage, but leaves `basicDP`, speed and range as they are.
    const float strength = 1 + gameManager->chemical_summonStatusBonus;
    finalMaxHp = currentHp = basicHP * strength;
    finalDP = basicDP;
    finalMaxArmor = currentArmor = basicArmor * strength;
    finalDamage = basicDamage * strength;
    currentLifeTime = lifeTime;
    currentMoveSpeed = basicMoveSpeed;
    currnetAttackSpeed = basicAttackSpeed;
    // A unit's reach is drawn once per call, within 5 percent either way.
    finalAttackRange =
        basicAttackRange * GameManager::enemyAttackRangeOffset * Random::Range(kShortestReach, kLongestReach);
    StartRoutine(LifeTimeCalculate());
}

Routine Summon::LifeTimeCalculate()
{
    // Taken every half second: 120 hit points and a lifetime of 60 lose 2 each time and are gone
    // after 30 seconds.
    const float drain = finalMaxHp / lifeTime;
    while (currentLifeTime > 0) {
        co_await Seconds{kDrainInterval};
        currentLifeTime -= kDrainInterval;
        TakeDamage(drain, true);
        // The drain itself may have killed the unit, and then `Dead` must not run a second time.
        if (!IsActive())
            co_return;
    }
    // Reached by a unit that something, such as armor, has kept standing for its whole lifetime.
    Dead();
}

void Summon::SwitchTo(Action action)
{
    currentAction = action;
    ResetAction();
}

void Summon::ResetAction()
{
    if (!IsActive())
        return;
    // This includes the routine that asked for the switch, which is why an action has to return
    // right after it.
    StopAllActionCoroutine();
    // Both flags are cleared so that the new action sets just the one it needs.
    bodyAnimator->SetBool("idle", false);
    bodyAnimator->SetBool("move", false);
    switch (currentAction) {
    case Action::Stop: stopCor = StartRoutine(Stopping()); break;
    case Action::Roam: roamCor = StartRoutine(Roaming()); break;
    case Action::Chase: chaseCor = StartRoutine(Chasing()); break;
    case Action::Attack: attackCor = StartRoutine(Attacking()); break;
    case Action::Dead: break;
    }
}

void Summon::StopAllActionCoroutine()
{
    for (RoutineHandle* action : {&stopCor, &roamCor, &chaseCor, &attackCor})
        action->Stop();
}

Routine Summon::Stopping()
{
    col->SetEnabled(false);
    co_await Seconds{initSpawnStopDelay};
    col->SetEnabled(true);
    SwitchTo(Action::Roam);
}

// The empty actions do not switch, so a unit that leaves one as it is stays in it until something
// else calls `SwitchTo`.
Routine Summon::Roaming()
{
    co_return;
}

Routine Summon::Chasing()
{
    co_return;
}

Routine Summon::Attacking()
{
    co_return;
}

} // namespace qw
