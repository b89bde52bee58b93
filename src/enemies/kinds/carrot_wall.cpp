/*
 * Drives a burrowing shooter that starts underground. After each rest and each attack,
 * ChooseAction draws anew between Skill1, the dive, and another attack; Attack fires one bullet
 * from shootPos.
 */
#include "enemies/kinds/carrot_wall.h"

#include "enemies/shots.h"
#include "platform/animation/animator.h"
#include "platform/content/describe.h"

namespace qw {

QW_DESCRIBE(CarrotWall)
{
    QW_FIELDS(shootPos, projectileName);
}

void CarrotWall::Validate() const
{
    Base::Validate();
    ExpectProjectile(projectileName);
}

void CarrotWall::OnObjectSpawn()
{
    Base::OnObjectSpawn();
    GoUnderground();
}

void CarrotWall::ChooseAction()
{
    SwitchTo(RollBurrow() ? EnemyAction::Skill1 : EnemyAction::Attack);
}

Routine CarrotWall::Idle()
{
    co_await Rest(idleTime);
    ChooseAction();
}

Routine CarrotWall::Attacking()
{
    bodyAnimator->SetTrigger("attack");
    // The full interval passes before the next choice, so a dive does not cut the shot short.
    co_await Seconds{AttackInterval()};
    ChooseAction();
}

void CarrotWall::Attack()
{
    PlayAttackSound();
    ShootBullet(*this, projectileName, *shootPos, AttackDamage());
}

} // namespace qw
