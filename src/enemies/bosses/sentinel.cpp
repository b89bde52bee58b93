/*
 * Runs a boss that burns with one laser from each lamp, sometimes buffs the enemies, and calls
 * rows of five minions on a timer of its own. ChooseAction leaves the choice to the base's split,
 * and Skill1 goes back to moving once its animation is over. The buff itself is given in
 * SkillAction at index 0.
 */
#include "enemies/bosses/sentinel.h"

#include "core/sound_manager.h"
#include "enemies/minions.h"
#include "enemies/shots.h"
#include "platform/content/describe.h"

namespace qw {
namespace {

constexpr float kBuffShare = 0.5f;
constexpr float kBuffSkillTime = 1;
constexpr float kBeamExtraRange = 3;
constexpr float kMinionHeadStart = 1;

} // namespace

QW_DESCRIBE(Sentinel)
{
    QW_FIELDS(shootPos, projectileName, spawnTime, spawnedEnemyName, buffType, buffAddPercent, buffDurationTime);
}

void Sentinel::Validate() const
{
    Base::Validate();
    ExpectProjectile(projectileName);
    ExpectMinion(spawnedEnemyName);
}

void Sentinel::OnObjectSpawn()
{
    Base::OnObjectSpawn();
    StartRoutine(SearchingEnemy());
    StartRoutine(SpawnEnemy());
}

void Sentinel::ChooseAction()
{
    ChooseBySplit(kBuffShare);
}

Routine Sentinel::Skill1()
{
    co_await PlaySkill("skill1", kBuffSkillTime);
    SwitchTo(EnemyAction::Move);
}

void Sentinel::LaserAttack(float durationTime)
{
    // Each lamp's laser carries the full attack damage, so more lamps mean a stronger attack.
    for (SceneObject* lamp : shootPos)
        ShootLaser(*this, projectileName, *lamp, AttackDamage(), finalAttackRange + kBeamExtraRange, durationTime);
    PlayAttackSound();
}

void Sentinel::SkillAction(int skillIndex)
{
    if (skillIndex == 0) {
        SoundManager::Instance().AttackSound(AttackSoundVar::Buff);
        ActivateBuffSkill(buffType, buffAddPercent, buffDurationTime);
    }
}

Routine Sentinel::SpawnEnemy()
{
    for (;;) {
        // The wait is split around the row to bring it a second forward without changing the beat.
        // With a spawnTime of 5 the rows come at 4, 9 and 14 seconds.
        co_await Seconds{spawnTime - kMinionHeadStart};
        const std::string& name = spawnedEnemyName;
        SpawnMinionRow(*gameManager, {{name, 0}, {name, -1}, {name, -2}, {name, -3}, {name, -4}});
        co_await Seconds{kMinionHeadStart};
    }
}

} // namespace qw
