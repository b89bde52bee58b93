/*
 * Hands a clip's call on to the summon found among the parents, and does nothing if there is none.
 */
#include "skills/summons/summon_animation_control.h"

#include "platform/content/describe.h"
#include "skills/summons/summon.h"

namespace qw {

QW_DESCRIBE(SummonAnimationControl)
{
    QW_OPERATIONS(AttackAction);
}

void SummonAnimationControl::AttackAction()
{
    if (auto* summon = Object().GetInParents<Summon>())
        summon->Attack();
}

} // namespace qw
