/*
 * Extends the boss cycle with a rocket and a charge that share one streak. The rocket waits out
 * its clip and chooses again, while the charge runs until a target is in its shorter reach,
 * strikes, and always ends in a long withdrawal. The withdraw distance is shared state: the charge
 * raises it and Idle puts it back.
 */
#include "enemies/bosses/hell_marine.h"

#include "core/sound_manager.h"
#include "enemies/minions.h"
#include "enemies/shots.h"
#include "platform/animation/animator.h"
#include "platform/content/describe.h"

namespace qw {
namespace {

constexpr float kWithdrawDistance = 3;
constexpr float kWithdrawDistanceAfterCharge = 9;
constexpr float kChargeShare = 0.25f;
constexpr float kSawingTime = 0.5f;
constexpr float kMissileSkillTime = 2;

} // namespace

QW_DESCRIBE(HellMarine)
{
    QW_FIELDS(basicShootPos, missileShootPos, projectileName, missileName, skill1MoveSpeed, skill1AddDamage,
              skill2AddDamage, spawnTime, spawnedEnemyName);
}

void HellMarine::Validate() const
{
    Base::Validate();
    Expect(skill1MoveSpeed > 0, "a charge speed above 0");
    ExpectProjectile(projectileName);
    ExpectProjectile(missileName);
    ExpectMinions(spawnedEnemyName);
}

void HellMarine::OnObjectSpawn()
{
    Base::OnObjectSpawn();
    withdrawXSize = kWithdrawDistance;
    StartRoutine(SearchingEnemy());
    StartRoutine(SpawnEnemy());
}

void HellMarine::ChooseAction()
{
    // While the streak lasts, a quarter of the skills are charges and the rest rockets.
    ChooseByStreak(kChargeShare);
}

// The short reach follows from the action, so it ends with the charge however that ends.
SearchResult HellMarine::FindPlayerObject()
{
    // Charge stops once there is a target, so the reach of 1 is what brings him up close; with
    // finalAttackRange he would stop and saw from afar.
    return LookAhead(currentAction == EnemyAction::Skill1 ? skill1AttackRange : finalAttackRange);
}

Routine HellMarine::Idle()
{
    // Limits the distance of 9 to the one withdrawal after a charge; later ones use 3 again.
    withdrawXSize = kWithdrawDistance;
    return Base::Idle();
}

Routine HellMarine::Skill1()
{
    SoundManager::Instance().AttackSound(AttackSoundVar::ChainSaw);
    bodyAnimator->SetTrigger("skill1");
    co_await Charge(skill1MoveSpeed);

    SoundManager::Instance().AttackSound(AttackSoundVar::BigHit);
    // The bonus comes on top of the full damage: with 3.5, an attack of 10 strikes for 45.
    StrikeTarget(AttackDamage() * (1 + skill1AddDamage));
    co_await PlaySkill("saw", kSawingTime);

    // Set before the switch, so that the withdrawal it starts uses the long distance. The chance
    // is cleared as after any other withdrawal, so the next bout of attacks starts from 0.
    withdrawXSize = kWithdrawDistanceAfterCharge;
    withdrawProbabilty = 0;
    SwitchTo(EnemyAction::Withdraw);
}

Routine HellMarine::Skill2()
{
    return PlaySkillAndChoose("skill2", kMissileSkillTime);
}

void HellMarine::Attack()
{
    PlayAttackSound();
    ShootBullet(*this, projectileName, *basicShootPos, AttackDamage());
}

void HellMarine::SkillAction(int skillIndex)
{
    if (skillIndex == 1)
        Skill2Attack();
}

void HellMarine::Skill2Attack()
{
    SoundManager::Instance().ShootMissileSound();
    ShootBullet(*this, missileName, *missileShootPos, AttackDamage() * (1 + skill2AddDamage));
}

Routine HellMarine::SpawnEnemy()
{
    const auto& names = spawnedEnemyName;
    for (;;) {
        co_await Seconds{spawnTime};
        SpawnMinionRow(*gameManager, {{names[0], 0}, {names[1], -1}, {names[2], -3}, {names[3], -5}, {names[4], -6}});
    }
}

} // namespace qw
