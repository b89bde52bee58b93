#pragma once

#include "battle/damagable_player_object.h"

namespace qw {

class Animator;
class Collider;

QW_ENUM(SummonAction, Stop, Roam, Chase, Attack, Dead);

/// A unit that fights on the player's side for a while. It runs one action at a time, and its hit points drain away
/// even if nobody hurts it. The spawner writes `basicDamage`, `basicHP` and perhaps `lifeTime` in the frame of the
/// hand-out.
class Summon : public DamagablePlayerObject {
    QW_COMPONENT(Summon, DamagablePlayerObject)

    using Action = SummonAction;

    /// The drain uses up the hit points of an unarmored summon in half of these seconds.
    float lifeTime = 1000;
    float basicDamage = 0;
    /// Seconds between two attacks, and before the first.
    float basicAttackSpeed = 1;
    float initAttackSpeed = 0;
    float basicMoveSpeed = 0;
    float basicAttackRange = 0;

    float currentLifeTime = 0;
    float currentMoveSpeed = 0;
    float currnetAttackSpeed = 0;
    float finalDamage = 0;
    float finalAttackRange = 0;

    Handle<Animator> bodyAnimator;
    Handle<Collider> col;
    /// The stem of three pool tags, which end in 0, 1 and 2; empty for none.
    std::string deathEffectName = "deBro";
    Action initAction = Action::Roam;
    Action currentAction = Action::Stop;
    /// How long enemies overlook a summon that starts with `Stop`.
    float initSpawnStopDelay = 0.35f;

    void InitSummon() { SwitchTo(initAction); }
    /// Starts the routine of `currentAction` afresh.
    void ResetAction();
    void StopAllActionCoroutine();
    /// The blow, which the attack clip calls through `SummonAnimationControl`.
    virtual void Attack() {}

    void Validate() const override;
    void OnCreate() override;
    void OnObjectSpawn() override;

protected:
    void SetAbility() override;

    /// An action that calls this must return straight after.
    void SwitchTo(Action action);
    virtual Routine Stopping();
    virtual Routine Roaming();
    virtual Routine Chasing();
    virtual Routine Attacking();

private:
    Routine LifeTimeCalculate();

    RoutineHandle stopCor, roamCor, chaseCor, attackCor;
};

} // namespace qw
