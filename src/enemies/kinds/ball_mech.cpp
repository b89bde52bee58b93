#include "enemies/kinds/ball_mech.h"

#include "platform/content/describe.h"

namespace qw {
namespace {

constexpr float kRollingDefense = 0.5f;

} // namespace

QW_DESCRIBE(BallMech) {}

// Every roll begins and ends here, also one that a stun cuts short.
void BallMech::ResetAction()
{
    defensePoint = currentAction == EnemyAction::Move ? kRollingDefense : 0;
    Base::ResetAction();
}

} // namespace qw
