/*
 * Uses one of two skills per round of a timer started at each spawn. ChooseAction draws the skill,
 * its routine plays the animation, and SkillAction carries out the effect: index 0 opens the
 * gates, index 1 buffs.
 */
#include "enemies/kinds/heretic.h"

#include "battle/game_manager.h"
#include "core/sound_manager.h"
#include "enemies/enemy_spawner.h"
#include "enemies/minions.h"
#include "enemies/shots.h"
#include "platform/content/describe.h"
#include "platform/scene/random.h"

namespace qw {
namespace {

constexpr float kSummonShare = 0.75f;
constexpr float kGateDistance = 2.5f;
constexpr float kGateSpacing = 1.5f;
constexpr float kGateSize = 1;

} // namespace

QW_DESCRIBE(Heretic)
{
    QW_FIELDS(spawnedEnemyName, animationDelay, skillDelay, buffType, buffAddPercent, buffDurationTime);
}

void Heretic::Validate() const
{
    Base::Validate();
    ExpectMinions(spawnedEnemyName);
}

void Heretic::OnObjectSpawn()
{
    Base::OnObjectSpawn();
    StartRoutine(SkillTimer());
}

void Heretic::ChooseAction()
{
    // Three draws in four summon; the rest buff.
    currentAction = Random::Value() < kSummonShare ? EnemyAction::Skill1 : EnemyAction::Skill2;
}

void Heretic::SkillAction(int skillIndex)
{
    if (skillIndex == 0) {
        SoundManager::Instance().AttackSound(AttackSoundVar::Buff);
        for (int i = 0; i < std::ssize(spawnedEnemyName); ++i)
            SpawnEnemy(i);
    } else if (skillIndex == 1) {
        SoundManager::Instance().AttackSound(AttackSoundVar::Buff);
        ActivateBuffSkill(buffType, buffAddPercent, buffDurationTime);
    }
}

void Heretic::SpawnEnemy(int enemyNameIndex)
{
    // Index 1 lies level with the centre: three names give heights of -1.5, 0 and 1.5 around it.
    // The clamp keeps gates inside the field.
    const Vec2 place = ClampToField(Center() + Vec2{kGateDistance, (enemyNameIndex - 1) * kGateSpacing});
    // The spawner runs the gate's routine, so an opened gate does not depend on the summoner's own
    // routines.
    gameManager->enemySpawner->SpawnHereticSummon(spawnedEnemyName[enemyNameIndex], place, kGateSize, false);
}

} // namespace qw
