/*
 * Breaks the walk into stretches of updownTime seconds, each followed by a side step unless a
 * target turns up first.
 */
#include "enemies/kinds/spearman.h"

#include "platform/animation/animator.h"
#include "platform/content/describe.h"

namespace qw {

QW_DESCRIBE(Spearman)
{
    QW_FIELDS(updownTime);
}

void Spearman::Validate() const
{
    Base::Validate();
    // At 0 the loop in Moving would not take a single step forward.
    Expect(updownTime > 0, "a walking time above 0");
}

Routine Spearman::Moving()
{
    updownTimer = updownTime;
    bodyAnimator->SetBool("move", true);
    while (updownTimer > 0 && !HasTarget()) {
        StepForward();
        updownTimer -= Time::kPhysicsStep;
        co_await NextPhysicsStep{};
    }
    // Time left means that a target ended the loop. If both happen at once, the side step comes
    // first.
    SwitchTo(updownTimer > 0 ? EnemyAction::Attack : EnemyAction::UpdownMove);
}

} // namespace qw
