/*
 * A boss that chooses its actions by streak, strikes the target it has found and has two skills.
 * Each skill's routine plays its animation and then chooses again, while the effect comes through
 * SkillAction, where 0 is the laser and 1 the buff. Beside the actions, a loop of its own brings
 * in minions in rows of three.
 */
#include "enemies/bosses/abomination.h"

#include "core/sound_manager.h"
#include "enemies/minions.h"
#include "enemies/shots.h"
#include "platform/content/describe.h"

namespace qw {
namespace {

constexpr float kWithdrawDistance = 7.5f;
constexpr float kLaserShare = 0.8f;
constexpr float kLaserSkillTime = 3.75f;
constexpr float kLaserRange = 12;
constexpr float kBuffSkillTime = 2;

} // namespace

QW_DESCRIBE(Abomination)
{
    QW_FIELDS(laserShootPos, projectileName, laserAddDamage, buffType, buffAddPercent, buffDurationTime, spawnTime,
              spawnedEnemyName);
}

void Abomination::Validate() const
{
    Base::Validate();
    ExpectProjectile(projectileName);
    ExpectMinions(spawnedEnemyName);
}

void Abomination::OnObjectSpawn()
{
    Base::OnObjectSpawn();
    // Withdrawing varies this by 15 percent either way, so the boss falls back 6.375 to 8.625
    // unless the field's limit cuts it short.
    withdrawXSize = kWithdrawDistance;
    StartRoutine(SearchingEnemy());
    StartRoutine(SpawnEnemy());
    DestroyAllBarricade();
}

void Abomination::ChooseAction()
{
    ChooseByStreak(kLaserShare);
}

Routine Abomination::Skill1()
{
    return PlaySkillAndChoose("skill1", kLaserSkillTime);
}

Routine Abomination::Skill2()
{
    return PlaySkillAndChoose("skill2", kBuffSkillTime);
}

void Abomination::Attack()
{
    PlayAttackSound();
    StrikeTarget(AttackDamage());
}

void Abomination::SkillAction(int skillIndex)
{
    if (skillIndex == 0) {
        SoundManager::Instance().AttackSound(AttackSoundVar::BigLaser);
        Skill1Laser();
    } else if (skillIndex == 1) {
        SoundManager::Instance().AttackSound(AttackSoundVar::Buff);
        ActivateBuffSkill(buffType, buffAddPercent, buffDurationTime);
    }
}

void Abomination::Skill1Laser()
{
    // The extra damage is a share on top: 0.5 turns 100 into 150.
    ShootLaser(*this, projectileName, *laserShootPos, AttackDamage() * (1 + laserAddDamage), kLaserRange,
               laserDurationTime);
}

Routine Abomination::SpawnEnemy()
{
    const auto& names = spawnedEnemyName;
    for (;;) {
        // Waiting comes first, so the first row appears spawnTime seconds after the boss. A stun
        // does not hold this loop up.
        co_await Seconds{spawnTime};
        SpawnMinionRow(*gameManager, {{names[0], 0}, {names[1], -2}, {names[2], -4}});
    }
}

} // namespace qw
