/*
 * Lists the calls that clip events may make, and checks that an enemy sits here or above to
 * receive them.
 */
#include "enemies/enemy_animation_control.h"

#include "platform/content/describe.h"

namespace qw {

QW_DESCRIBE(EnemyAnimationControl)
{
    QW_OPERATIONS(AttackAction, SpecificRangeShootPosAttackAction, FlameAttackAction, ParabolaAttackAction,
                  LaserAttackAction, SkillAction);
}

void EnemyAnimationControl::Validate() const
{
    Expect(Object().GetInParents<EnemyController>() != nullptr, "an enemy on this object or above it");
}

} // namespace qw
