/*
 * Runs a boss as a chain of routines, each handing over to the next through SwitchTo. Attacking
 * repeats its clip until a withdraw roll succeeds or the target is gone; Idle rests, then lets the
 * virtual ChooseAction pick a skill or a walk. The Choose helpers are the ready-made picks that a
 * boss calls from its override.
 */
#include "enemies/bosses/boss.h"

#include "enemies/kinds/melee_enemy.h"
#include "enemies/kinds/range_enemy.h"
#include "platform/animation/animator.h"
#include "platform/content/describe.h"
#include "platform/scene/random.h"

namespace qw {

// QW_DESCRIBE cannot name a template. This one is only ever a base, and adds no hooks that tick.
template <class Kind>
const TypeInfo& Boss<Kind>::StaticType()
{
    static const TypeInfo type = detail::MakeComponentType<Boss>(Kind::StaticType().ticks, false);
    return type;
}

template <class Kind>
void Boss<Kind>::Describe(TypeInfo& type)
{
    QW_FIELDS(withdrawAddProbabilty, skillAddProbabilty);
    QW_STATE(withdrawProbabilty, skillProbabilty);
}

template <class Kind>
Routine Boss<Kind>::Idle()
{
    co_await this->Rest(this->idleTime);
    ChooseAction();
}

template <class Kind>
Routine Boss<Kind>::Attacking()
{
    while (this->HasTarget()) {
        co_await PlaySkill("attack", this->AttackInterval());
        // The roll comes after the attack and before the increase. With the default step of 0.2
        // the chance is 0 after the first attack, 0.2 after the second and about 1 after the
        // sixth.
        if (withdrawProbabilty > Random::Value()) {
            withdrawProbabilty = 0;
            this->SwitchTo(EnemyAction::Withdraw);
            co_return;
        }
        withdrawProbabilty += withdrawAddProbabilty;
    }
    // Losing the target keeps the chance built up so far, so the next bout of attacks resumes from
    // it.
    this->SwitchTo(EnemyAction::Move);
}

template <class Kind>
void Boss<Kind>::OnWallContact()
{
    this->SwitchTo(EnemyAction::Idle);
}

template <class Kind>
void Boss<Kind>::ChooseAction()
{
    this->SwitchTo(EnemyAction::Move);
}

// With a step of 0.25 the chance to go on runs 1, 0.75, 0.5, 0.25, 0, so a streak holds at most
// four skills. The walk that ends it resets the chance.
template <class Kind>
bool Boss<Kind>::StreakGoesOn()
{
    const bool goesOn = Random::Value() > skillProbabilty;
    skillProbabilty = goesOn ? skillProbabilty + skillAddProbabilty : 0;
    return goesOn;
}

template <class Kind>
void Boss<Kind>::ChooseByStreak()
{
    this->SwitchTo(StreakGoesOn() ? EnemyAction::Skill1 : EnemyAction::Move);
}

template <class Kind>
void Boss<Kind>::ChooseByStreak(float skill1Share)
{
    if (StreakGoesOn())
        this->SwitchTo(Random::Value() < skill1Share ? EnemyAction::Skill1 : EnemyAction::Skill2);
    else
        this->SwitchTo(EnemyAction::Move);
}

template <class Kind>
void Boss<Kind>::ChooseBySplit(float skill1Share)
{
    this->SwitchTo(Random::Value() < skill1Share ? EnemyAction::Skill1 : EnemyAction::Move);
}

template <class Kind>
Routine Boss<Kind>::PlaySkill(std::string_view trigger, float seconds)
{
    this->bodyAnimator->SetTrigger(trigger);
    co_await Seconds{seconds};
}

template <class Kind>
Routine Boss<Kind>::PlaySkillAndChoose(std::string_view trigger, float seconds)
{
    co_await PlaySkill(trigger, seconds);
    ChooseAction();
}

template <class Kind>
Routine Boss<Kind>::Charge(float speed)
{
    // The target is checked before each step, so a boss that already has one doesn't move.
    while (!this->HasTarget()) {
        this->Object().Translate({-speed * Time::kPhysicsStep, 0});
        co_await NextPhysicsStep{};
    }
}

// The template's bodies live here, so a boss over another kind needs its own line or it won't
// link.
template class Boss<EnemyController>;
template class Boss<MeleeEnemy>;
template class Boss<RangeEnemy>;

} // namespace qw
