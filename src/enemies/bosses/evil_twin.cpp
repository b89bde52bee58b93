/*
 * Fires a bullet from every muzzle as the normal attack and a single beam from the first muzzle as
 * the skill. The skill routine times the clip, while SkillAction shoots the beam. Rows of five
 * minions arrive on a separate timer.
 */
#include "enemies/bosses/evil_twin.h"

#include "core/sound_manager.h"
#include "enemies/minions.h"
#include "enemies/shots.h"
#include "platform/content/describe.h"

namespace qw {
namespace {

constexpr float kBeamShare = 0.6f;
constexpr float kBeamSkillTime = 2.5f;
// Shorter than kBeamSkillTime by half a second, so a beam started within that time ends before the
// next walk begins.
constexpr float kBeamTime = 2;
constexpr float kBeamExtraRange = 3;
constexpr float kMinionHeadStart = 2;
constexpr float kPauseAfterMinions = 0.5f;

} // namespace

QW_DESCRIBE(EvilTwin)
{
    QW_FIELDS(shootPos, basicProjectileName, laserProjectileName, spawnTime, spawnedEnemyName, laserAddDamageRatio);
}

void EvilTwin::Validate() const
{
    Base::Validate();
    ExpectProjectile(basicProjectileName);
    ExpectProjectile(laserProjectileName);
    ExpectMinion(spawnedEnemyName);
}

void EvilTwin::OnObjectSpawn()
{
    Base::OnObjectSpawn();
    StartRoutine(SearchingEnemy());
    StartRoutine(SpawnEnemy());
}

void EvilTwin::ChooseAction()
{
    ChooseBySplit(kBeamShare);
}

Routine EvilTwin::Skill1()
{
    co_await PlaySkill("skill1", kBeamSkillTime);
    SwitchTo(EnemyAction::Move);
}

void EvilTwin::Attack()
{
    PlayAttackSound();
    for (const SceneObject* muzzle : shootPos)
        ShootBullet(*this, basicProjectileName, *muzzle, AttackDamage());
}

void EvilTwin::SkillAction(int /*skillIndex*/)
{
    SoundManager::Instance().AttackSound(AttackSoundVar::BigLaser);
    // The two bonuses multiply: a finalDamage of 10 with a ratio of 4 gives 50, and a buff of 0.5
    // raises that to 75.
    const float damage = finalDamage * (1 + laserAddDamageRatio) * (1 + attackBuffAddDamagePercent);
    ShootLaser(*this, laserProjectileName, *shootPos.front(), damage, finalAttackRange + kBeamExtraRange, kBeamTime);
}

Routine EvilTwin::SpawnEnemy()
{
    for (;;) {
        // With a spawnTime of 8 the first row comes after 6 seconds and later ones every 6.5,
        // since the short pause below adds to the wait.
        co_await Seconds{spawnTime - kMinionHeadStart};
        const std::string& name = spawnedEnemyName;
        SpawnMinionRow(*gameManager, {{name, 0}, {name, -1}, {name, -2}, {name, -3}, {name, -4}});
        co_await Seconds{kPauseAfterMinions};
    }
}

} // namespace qw
