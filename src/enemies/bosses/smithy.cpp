/*
 * Runs a melee boss with two skills: shaking out a few minions and throwing a projectile. Skill1
 * and Skill2 only play the animation and choose again, while SkillAction brings the effect,
 * starting a routine for the minions and shooting at once for the throw.
 */
#include "enemies/bosses/smithy.h"

#include "core/sound_manager.h"
#include "enemies/minions.h"
#include "enemies/shots.h"
#include "platform/content/describe.h"
#include "platform/scene/random.h"

namespace qw {
namespace {

constexpr float kWithdrawDistance = 8;
constexpr float kMinionShare = 0.25f;
constexpr float kMinionSkillTime = 2;
constexpr int kFewestMinions = 4;
constexpr int kMostMinions = 5;
constexpr float kTimeBetweenMinions = 0.1f;

} // namespace

QW_DESCRIBE(Smithy)
{
    QW_FIELDS(spawnedEnemyName, skillProjectileName, skillShootPos, skillDamageBonusRate);
}

void Smithy::Validate() const
{
    Base::Validate();
    ExpectProjectile(skillProjectileName);
    ExpectMinion(spawnedEnemyName);
}

void Smithy::OnObjectSpawn()
{
    Base::OnObjectSpawn();
    withdrawXSize = kWithdrawDistance;
    DestroyAllBarricade();
}

void Smithy::ChooseAction()
{
    ChooseByStreak(kMinionShare);
}

Routine Smithy::Skill1()
{
    return PlaySkillAndChoose("skill1", kMinionSkillTime);
}

Routine Smithy::Skill2()
{
    return PlaySkillAndChoose("skill2", currentAttackSpeed);
}

void Smithy::SkillAction(int skillIndex)
{
    if (skillIndex == 0) {
        // A routine of its own lets the minions come out one after another while the skill's
        // animation runs on.
        StartRoutine(SpawnEnemy());
    } else if (skillIndex == 1) {
        // At the default bonus of 0 the throw does exactly the attack damage.
        ShootBullet(*this, skillProjectileName, *skillShootPos, AttackDamage() * (1 + skillDamageBonusRate));
        SoundManager::Instance().ElectricHammerSound();
    }
}

Routine Smithy::SpawnEnemy()
{
    // The upper bound is left out of the draw, hence the + 1: the result is 4 or 5.
    for (int left = Random::Range(kFewestMinions, kMostMinions + 1); left > 0; --left) {
        // The centre is read anew for each minion, so they come from where the boss stands at that
        // moment.
        ScatterMinion(*gameManager, spawnedEnemyName, Center());
        co_await Seconds{kTimeBetweenMinions};
    }
}

} // namespace qw
