/*
 * Runs a boss that fires fast shots and has two skills, one throwing a minion out of its gate and
 * one lobbing a missile at the wall. ChooseAction leaves the pick to the base, and each skill
 * routine plays its animation and then chooses anew. The effect itself comes through SkillAction,
 * where index 0 belongs to Skill1 and index 1 to Skill2.
 */
#include "enemies/bosses/machine_fortress.h"

#include "core/sound_manager.h"
#include "enemies/minions.h"
#include "enemies/shots.h"
#include "platform/content/describe.h"
#include "platform/scene/random.h"

namespace qw {
namespace {

constexpr float kWithdrawDistance = 2;
constexpr float kShotSpeed = 15;
constexpr float kMinionShare = 0.5f;
constexpr float kMinionSkillTime = 5;
constexpr float kMinionThrowTime = 0.5f;
constexpr float kMinionIdleTime = 1.5f;
constexpr float kMinionWallMargin = 1;
constexpr float kMissileSkillTime = 3;
constexpr float kMissileFlightTime = 0.7f;

} // namespace

QW_DESCRIBE(MachineFortress)
{
    QW_FIELDS(basicShootPos, missileShootPos, spawnPos, projectileName, missileName, skill2AddDamage, spawnedEnemyName);
}

void MachineFortress::Validate() const
{
    Base::Validate();
    ExpectProjectile(projectileName);
    ExpectProjectile(missileName);
    ExpectMinions(spawnedEnemyName, 0);
}

void MachineFortress::OnObjectSpawn()
{
    Base::OnObjectSpawn();
    // Set after the base has spawned, so this distance stands whatever the base put there.
    withdrawXSize = kWithdrawDistance;
    StartRoutine(SearchingEnemy());
    DestroyAllBarricade();
}

void MachineFortress::ChooseAction()
{
    ChooseByStreak(kMinionShare);
}

Routine MachineFortress::Skill1()
{
    return PlaySkillAndChoose("skill1", kMinionSkillTime);
}

Routine MachineFortress::Skill2()
{
    return PlaySkillAndChoose("skill2", kMissileSkillTime);
}

void MachineFortress::Attack()
{
    PlayAttackSound();
    if (auto* shot = ShootBullet(*this, projectileName, *basicShootPos, AttackDamage()))
        shot->projectileSpeed = kShotSpeed;
}

void MachineFortress::SkillAction(int skillIndex)
{
    if (skillIndex == 0) {
        SoundManager::Instance().AttackSound(AttackSoundVar::BigHit);
        Skill1SpawnEnemy();
    } else if (skillIndex == 1) {
        SoundManager::Instance().AttackSound(AttackSoundVar::Cannon);
        Skill2Attack();
    }
}

void MachineFortress::Skill1SpawnEnemy()
{
    // With no names to draw from, the skill still sounds but throws nothing.
    if (spawnedEnemyName.empty())
        return;
    const std::string& name = Random::Pick(spawnedEnemyName);
    const Vec2 gate = spawnPos->Position();
    // A gate at (10, 1) and a flight of (1, 2.2) aim at (11, 3.2), which ClampToField then holds
    // inside the field.
    const Vec2 flight{Random::Range(-2.0f, 2.0f), Random::Range(2.0f, 2.5f)};
    ThrowMinion(*gameManager, name, gate, ClampToField(gate + flight, kMinionWallMargin), kMinionThrowTime,
                kMinionIdleTime);
}

void MachineFortress::Skill2Attack()
{
    // With the default bonus of 2.5 the missile does 1 + 2.5 = 3.5 times the attack damage.
    if (auto* missile = LobAtWall(*this, missileName, *missileShootPos, AttackDamage() * (1 + skill2AddDamage)))
        missile->doJumpDuration = kMissileFlightTime;
}

} // namespace qw
