/*
 * Walks an enemy to its post and keeps it there. Idle and Moving hand over to each other through
 * SwitchTo, with CheckGetDest as the test for arrival.
 */
#include "enemies/kinds/posted_enemy.h"

#include "battle/game_manager.h"
#include "enemies/player_side.h"
#include "platform/animation/animator.h"
#include "platform/content/describe.h"

namespace qw {
namespace {

constexpr float kWallLookAhead = 1;

} // namespace

QW_DESCRIBE(PostedEnemy) {}

bool PostedEnemy::CheckGetDest() const
{
    // Only the horizontal distance counts, so the lane does not matter.
    return std::abs(gameManager->castleWallFrontVector.x - Position().x) < finalAttackRange;
}

bool PostedEnemy::CheckWallInFrontOf()
{
    return LookAhead(kWallLookAhead) == SearchResult::Wall && IsWallObject(*targetInfo.collider);
}

Routine PostedEnemy::Idle()
{
    co_await Rest(idleTime);
    // Idle may follow Idle, which repeats both checks after every rest; once a wall is gone, the
    // walk goes on.
    SwitchTo(CheckGetDest() || CheckWallInFrontOf() ? EnemyAction::Idle : EnemyAction::Move);
}

Routine PostedEnemy::Moving()
{
    bodyAnimator->SetBool("move", true);
    while (!CheckGetDest()) {
        StepForward();
        co_await NextPhysicsStep{};
    }
    SwitchTo(EnemyAction::Idle);
}

} // namespace qw
