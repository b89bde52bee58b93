/*
 * Drives a burrower that starts underground, surfaces in its own column, rests once and then
 * attacks over and over. The range flag decides whether Attack shoots or strikes the target.
 */
#include "enemies/kinds/cthulhu_minion.h"

#include "enemies/minions.h"
#include "enemies/shots.h"
#include "platform/animation/animator.h"
#include "platform/content/describe.h"

namespace qw {

QW_DESCRIBE(CthulhuMinion)
{
    QW_FIELDS(range, projectileName);
    QW_OPTIONAL_FIELDS(shootPos);
}

void CthulhuMinion::Validate() const
{
    Base::Validate();
    // A biter uses neither, which is also why shootPos is optional.
    if (range) {
        Expect(shootPos != nullptr, "a shoot point");
        ExpectProjectile(projectileName);
    }
}

void CthulhuMinion::OnObjectSpawn()
{
    Base::OnObjectSpawn();
    GoUnderground();
    StartRoutine(SearchingEnemy());
}

Vec2 CthulhuMinion::DrawSurfacingPlace() const
{
    // Keeps its own x and draws only the height, so it never leaves its column.
    return {Position().x, DrawFieldHeight(*gameManager)};
}

Routine CthulhuMinion::Moving()
{
    co_await Tunnel();
    co_await Surface();
}

Routine CthulhuMinion::Idle()
{
    co_await Rest(idleTime);
    SwitchTo(EnemyAction::Attack);
}

Routine CthulhuMinion::Attacking()
{
    // Has no way out of its own: it repeats until something else ends the action.
    for (;;) {
        bodyAnimator->SetTrigger("attack");
        co_await Seconds{AttackInterval()};
    }
}

void CthulhuMinion::Attack()
{
    PlayAttackSound();
    if (range)
        ShootBullet(*this, projectileName, *shootPos, AttackDamage());
    else
        StrikeTarget(AttackDamage());
}

} // namespace qw
