/*
 * Moves faster with each step and uses its zone as a record of hits, not of presence: nobody is
 * removed on leaving, so a second contact in the same life does nothing.
 */
#include "skills/objects/knockback_rocket.h"

#include "enemies/enemy_controller.h"
#include "platform/content/describe.h"

namespace qw {
namespace {

constexpr float kKnockbackPower = 5;

} // namespace

QW_DESCRIBE(KnockbackRocket)
{
    QW_FIELDS(initMoveSpeed, accelWeight);
    QW_STATE(accel);
}

void KnockbackRocket::OnObjectSpawn()
{
    Base::OnObjectSpawn();
    // Otherwise an enemy that was hit in the last use and still lives would be spared in this one.
    enemies.Clear();
    accel = 0;
}

void KnockbackRocket::FixedUpdate()
{
    // With initMoveSpeed 4 and accelWeight 0.5, the speed after 2 seconds is 4 * (1 + 1) = 8.
    Object().Translate(Object().Right() * (initMoveSpeed * Time::kPhysicsStep * (1 + accel)));
    accel += Time::kPhysicsStep * accelWeight;
}

void KnockbackRocket::OnEnemyContact(EnemyController& enemy)
{
    if (!enemies.Add(enemy))
        return;
    Strike(enemy);
    enemy.ActivateKnockback(kKnockbackPower, false);
}

} // namespace qw
