/*
 * Burns the ground enemies that its trigger callbacks have listed, once per attackIntervalTime,
 * and marks them for firebolts on entry if fireboltSpawn is set.
 */
#include "battle/field_weapons/furnace_field.h"

#include "enemies/enemy_controller.h"
#include "platform/content/describe.h"

namespace qw {

QW_DESCRIBE(FurnaceField)
{
    QW_FIELDS(attackIntervalTime, basicFireboltDamage);
    QW_STATE(damage, HPRelatedDamage, fireboltDamage, fireboltSpawn);
}

void FurnaceField::Validate() const
{
    Expect(attackIntervalTime > 0, "an attackIntervalTime above 0");
}

void FurnaceField::SetFireboltDamage(float castleUpgradeAmount)
{
    fireboltDamage = (castleUpgradeAmount + 1) * basicFireboltDamage;
}

void FurnaceField::Update()
{
    // With damage 20 and an HPRelatedDamage of 0.01, an enemy of 1000 full hit points takes 30 a
    // tick.
    if (TickIsDue(nextAttackDelay, attackIntervalTime))
        enemies.ForEach(
            [this](EnemyController& enemy) { enemy.TakeDamage(damage + enemy.finalMaxHp * HPRelatedDamage, false); });
}

void FurnaceField::OnTriggerEnter(Collider& other)
{
    EnemyController* enemy = EnemyOf(other);
    // Add comes before the fireboltSpawn test so that enemies are listed, and burnt, without the
    // upgrade as well.
    if (enemy && enemy->positionType.ground && enemies.Add(*enemy) && fireboltSpawn)
        enemy->SetCastleFirebolt(fireboltDamage);
}

void FurnaceField::OnTriggerExit(Collider& other)
{
    if (EnemyController* enemy = EnemyOf(other); enemy && enemies.Remove(*enemy) && fireboltSpawn)
        enemy->UnsetCastleFirebolt();
}

} // namespace qw
