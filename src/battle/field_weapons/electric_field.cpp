/*
 * Deals damage once per attackIntervalTime to the enemies that its trigger callbacks have listed,
 * and slows them from entry to exit.
 */
#include "battle/field_weapons/electric_field.h"

#include "enemies/enemy_controller.h"
#include "platform/content/describe.h"

namespace qw {

QW_DESCRIBE(ElectricField)
{
    QW_FIELDS(attackIntervalTime);
    QW_STATE(damage, slowAmount);
}

void ElectricField::Validate() const
{
    Expect(attackIntervalTime > 0, "an attackIntervalTime above 0");
}

void ElectricField::Update()
{
    if (TickIsDue(nextAttackDelay, attackIntervalTime))
        enemies.ForEach([this](EnemyController& enemy) { enemy.TakeDamage(damage, false); });
}

void ElectricField::OnTriggerEnter(Collider& other)
{
    // The slow depends on Add returning true, and its end on Remove doing so, so a callback
    // refused by the list leaves the enemy's speed alone.
    if (EnemyController* enemy = EnemyOf(other); enemy && enemies.Add(*enemy))
        enemy->SlowDebuff(slowAmount);
}

void ElectricField::OnTriggerExit(Collider& other)
{
    if (EnemyController* enemy = EnemyOf(other); enemy && enemies.Remove(*enemy))
        enemy->RecoverSlowDebuff();
}

} // namespace qw
