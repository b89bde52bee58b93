/*
 * Runs a melee boss that picks between a charge, a buff for the enemies and plain walking, while a
 * separate routine keeps calling minions. The charge strikes inside Skill1 itself and goes on to
 * an attack. The buff is given in SkillAction, and Skill2 then returns to walking.
 */
#include "enemies/bosses/ronin.h"

#include "core/sound_manager.h"
#include "enemies/minions.h"
#include "enemies/shots.h"
#include "platform/animation/animator.h"
#include "platform/content/describe.h"
#include "platform/scene/random.h"

namespace qw {
namespace {

constexpr float kWithdrawDistance = 8;
// One draw decides; above both of these he walks.
constexpr float kChargeBelow = 0.5f;
constexpr float kBuffBelow = 0.9f;
constexpr float kPauseAfterCharge = 0.1f;
constexpr float kBuffSkillTime = 1;

} // namespace

QW_DESCRIBE(Ronin)
{
    QW_FIELDS(buffType, buffAddPercent, buffDurationTime, chargeMoveSpeed, chargeAddDamageBonus, spawnTime,
              spawnedEnemyName);
}

void Ronin::Validate() const
{
    Base::Validate();
    Expect(chargeMoveSpeed > 0, "a charge speed above 0");
    ExpectMinion(spawnedEnemyName);
}

void Ronin::OnObjectSpawn()
{
    Base::OnObjectSpawn();
    StartRoutine(SpawnEnemy());
    withdrawXSize = kWithdrawDistance;
    DestroyAllBarricade();
}

void Ronin::ChooseAction()
{
    // The same draw serves both tests, so the shares are 0.5, 0.4 and 0.1: 0.3 charges, 0.7 buffs
    // and 0.95 walks.
    const float draw = Random::Value();
    if (draw < kChargeBelow)
        SwitchTo(EnemyAction::Skill1);
    else
        SwitchTo(draw < kBuffBelow ? EnemyAction::Skill2 : EnemyAction::Move);
}

Routine Ronin::Skill1()
{
    bodyAnimator->SetTrigger("skill1");
    // The blow must wait for the charge to end, or it would land from afar.
    co_await Charge(chargeMoveSpeed);
    SoundManager::Instance().AttackSound(AttackSoundVar::SmallExplo);
    // The default bonus of 3 makes this 1 + 3 = 4 times the attack damage.
    StrikeTarget(AttackDamage() * (1 + chargeAddDamageBonus));
    co_await Seconds{kPauseAfterCharge};
    SwitchTo(EnemyAction::Attack);
}

Routine Ronin::Skill2()
{
    co_await PlaySkill("skill2", kBuffSkillTime);
    SwitchTo(EnemyAction::Move);
}

void Ronin::SkillAction(int skillIndex)
{
    // Only the buff acts here; index 0 does nothing, since Skill1 deals its own blow.
    if (skillIndex == 1) {
        SoundManager::Instance().AttackSound(AttackSoundVar::Buff);
        ActivateBuffSkill(buffType, buffAddPercent, buffDurationTime);
    }
}

Routine Ronin::SpawnEnemy()
{
    for (;;) {
        co_await Seconds{spawnTime};
        SpawnMinionRow(*gameManager, {{spawnedEnemyName, 0}, {spawnedEnemyName, -1}, {spawnedEnemyName, -2}});
    }
}

} // namespace qw
