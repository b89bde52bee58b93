// An enemy's actions, and its search for something to attack.

#include "battle/game_manager.h"
#include "battle/scene_names.h"
#include "core/sound_manager.h"
#include "enemies/enemy_controller.h"
#include "enemies/enemy_spawner.h"
#include "enemies/player_side.h"
#include "platform/animation/animator.h"
#include "platform/scene/random.h"

namespace qw {
namespace {

constexpr float kSearchPeriod = 0.15f;
constexpr float kArrivalDistance = 0.1f;

// Ends after one frame without choosing a next action, so an enemy given this does nothing more
// until something else calls SwitchTo.
Routine Pause()
{
    co_await NextFrame{};
}

} // namespace

void EnemyController::SwitchTo(EnemyAction action)
{
    // Set first, since ResetAction starts the routine of currentAction. For an inactive enemy the
    // action is only recorded and no routine starts.
    currentAction = action;
    ResetAction();
}

void EnemyController::ResetAction()
{
    if (!IsActive())
        return;
    StopAllActionCoroutine();
    // Stunning switches the animator off; it comes back on here, whatever action follows.
    bodyAnimator->SetEnabled(true);
    bodyAnimator->SetBool("idle", false);
    bodyAnimator->SetBool("move", false);
    idleState = false;

    // The new routine may call SwitchTo before StartRoutine returns. Say Move is start 5 and a
    // target is already known: it switches to Attack, which becomes start 6 and stores its handle.
    // Back here 5 is not 6, so the Move routine is stopped and the handle of Attack is kept.
    const int thisAction = ++actionsStarted_;
    const RoutineHandle routine = StartRoutine(RoutineOf(currentAction));
    // It may have switched to yet another action before its first wait.
    if (thisAction == actionsStarted_)
        actionCor_ = routine;
    else
        routine.Stop();
}

void EnemyController::StopAllActionCoroutine()
{
    actionCor_.Stop();
}

Routine EnemyController::RoutineOf(EnemyAction action)
{
    switch (action) {
    case EnemyAction::Idle: return Idle();
    case EnemyAction::Move: return Moving();
    case EnemyAction::Attack: return Attacking();
    case EnemyAction::Withdraw: return Withdrawing();
    case EnemyAction::Stun: return Stunning();
    case EnemyAction::UpdownMove: return UpdownMoving();
    case EnemyAction::Skill1: return Skill1();
    case EnemyAction::Skill2: return Skill2();
    case EnemyAction::Skill3: return Skill3();
    case EnemyAction::Dead: break;
    }
    return Pause();
}

Routine EnemyController::Idle()
{
    co_await Rest(idleTime);
    SwitchTo(EnemyAction::Move);
}

Routine EnemyController::Moving()
{
    co_await WalkUpToTarget();
    SwitchTo(EnemyAction::Attack);
}

Routine EnemyController::WalkUpToTarget()
{
    bodyAnimator->SetBool("move", true);
    while (!HasTarget()) {
        StepForward();
        co_await NextPhysicsStep{};
    }
}

Routine EnemyController::Attacking()
{
    // The target is checked between blows only, so after losing it the enemy still waits out the
    // interval.
    while (HasTarget()) {
        bodyAnimator->SetTrigger("attack");
        co_await Seconds{AttackInterval()};
    }
    SwitchTo(EnemyAction::Move);
}

Routine EnemyController::Withdrawing()
{
    const auto& lanes = gameManager->enemySpawner->spawnPos;
    // Enemies look for targets toward smaller x, so adding to x means falling back. A
    // withdrawXSize of 10 gives 8.5 to 11.5, cut short at the field's limit.
    const float x = Position().x + Random::Range(0.85f * withdrawXSize, 1.15f * withdrawXSize);
    const float y =
        lanes[Random::Range(EnemySpawner::kFirstWithdrawLane, static_cast<int>(lanes.size()))]->Position().y;
    co_await WalkTo({std::clamp(x, GameManager::minX, GameManager::maxX), y});
    SwitchTo(EnemyAction::Idle);
}

Routine EnemyController::UpdownMoving()
{
    // An updownYSize of 2 gives 1.5 to 2.5, up or down at random. The clamp can shorten the way,
    // even to nothing at the limit.
    const float distance = Random::Range(0.75f * updownYSize, 1.25f * updownYSize);
    const float y = Position().y + (Random::Value() > 0.5f ? -distance : distance);
    co_await WalkTo({Position().x, std::clamp(y, GameManager::minY, GameManager::maxY)});
    SwitchTo(EnemyAction::Move);
}

Routine EnemyController::Skill1()
{
    return Pause();
}
Routine EnemyController::Skill2()
{
    return Pause();
}
Routine EnemyController::Skill3()
{
    return Pause();
}

Routine EnemyController::Stunning()
{
    bodyAnimator->SetEnabled(false);
    while (stunningState)
        co_await NextFrame{};
    SwitchTo(EnemyAction::Move);
}

Routine EnemyController::Rest(float seconds)
{
    // Stays set after the wait. ResetAction clears it, so a caller has to switch actions
    // afterwards or the search stays suspended.
    idleState = true;
    bodyAnimator->SetBool("idle", true);
    co_await Seconds{seconds};
}

Routine EnemyController::PlayAndIdle(std::string_view trigger, float seconds)
{
    bodyAnimator->SetTrigger(trigger);
    co_await Seconds{seconds};
    SwitchTo(EnemyAction::Idle);
}

void EnemyController::StepForward()
{
    Object().Translate(-Object().Right() * (Time::kPhysicsStep * CalculateFinalCurrentMoveSpeed()));
}

Routine EnemyController::WalkTo(Vec2 destination)
{
    bodyAnimator->SetBool("move", true);
    // Ends within 0.1 of the destination, not exactly on it. The speed is asked for at each step,
    // so a change takes effect on the way.
    while (glm::distance(Position(), destination) > kArrivalDistance) {
        SetPosition(MoveTowards(Position(), destination, Time::kPhysicsStep * CalculateFinalCurrentMoveSpeed()));
        SetSortingLayer();
        co_await NextPhysicsStep{};
    }
}

Routine EnemyController::SearchingEnemy()
{
    for (;;) {
        if (!idleState)
            findingEnemyResult = FindPlayerObject();
        co_await Seconds{kSearchPeriod};
    }
}

SearchResult EnemyController::FindPlayerObject()
{
    return LookAhead(finalAttackRange);
}

SearchResult EnemyController::LookAhead(float distance)
{
    const Rect& body = softBoxCollider->Bounds();
    return Notice(
        Physics::BoxCast(body.min, body.Size() * groundColliderRatio, {-1, 0}, distance, Layers::kPlayerObject));
}

SearchResult EnemyController::Notice(const Hit& hit)
{
    targetInfo = hit;
    if (!targetInfo)
        return SearchResult::Nothing;
    const Collider& target = *targetInfo.collider;
    // A summoned wall counts as Wall, so that enemies with attackWallOnly go for it too.
    if (target.HasTag(Tags::kSummon))
        return IsWallObject(target) ? SearchResult::Wall : SearchResult::PlayerObject;
    return target.HasTag(Tags::kCastleWall) ? SearchResult::Wall : SearchResult::Nothing;
}

bool EnemyController::HasTarget() const
{
    return findingEnemyResult == SearchResult::Wall ||
           (findingEnemyResult == SearchResult::PlayerObject && !attackWallOnly);
}

void EnemyController::OnTriggerEnter(Collider& other)
{
    // With a body from 0 to 2 and a ratio of 0.25, the feet reach up to 0.5: a wall whose lower
    // edge is at 0.3 is touched, one at 0.6 is not.
    const Rect& body = softBoxCollider->Bounds();
    // An enemy whose feet pass in front of the wall only seems to touch it.
    if (IsInPlay() && IsWallObject(other) && body.min.y + groundColliderRatio * body.Size().y > other.Bounds().min.y)
        OnWallContact();
}

void EnemyController::StrikeTarget(float damage)
{
    // The hit comes from an earlier search, so its collider is checked again before any damage is
    // dealt.
    if (targetInfo && targetInfo.collider.InSameLife())
        HurtPlayerSide(*gameManager, *targetInfo.collider, damage, Center().y);
}

void EnemyController::PlayAttackSound() const
{
    SoundManager::Instance().AttackSound(attackSound);
}

} // namespace qw
