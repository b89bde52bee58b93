/*
 * Adds two summoning skills to a melee boss. Each skill routine plays its clip for spawnDelay
 * seconds and chooses again, while SkillAction, told by index which skill it serves, opens that
 * skill's gates in one go. SpawnEnemy places every gate relative to where he stands at that
 * moment.
 */
#include "enemies/bosses/heretic_lord.h"

#include "battle/game_manager.h"
#include "core/sound_manager.h"
#include "enemies/enemy_spawner.h"
#include "enemies/minions.h"
#include "enemies/shots.h"
#include "platform/content/describe.h"
#include "platform/scene/random.h"

namespace qw {
namespace {

constexpr float kWithdrawDistance = 7;
constexpr float kMagicShare = 0.5f;
constexpr int kMagicGates = 4;
constexpr int kHereticGates = 2;
constexpr float kGateDistance = 2.5f;
constexpr float kGateSpacing = 2;
constexpr float kGateSize = 1.5f;

} // namespace

QW_DESCRIBE(HereticLord)
{
    QW_FIELDS(spawnedMagicEnemyName, spawnedHereticEnemyName, spawnDelay);
}

void HereticLord::Validate() const
{
    Base::Validate();
    ExpectMinions(spawnedMagicEnemyName);
    ExpectMinion(spawnedHereticEnemyName);
}

void HereticLord::OnObjectSpawn()
{
    Base::OnObjectSpawn();
    withdrawXSize = kWithdrawDistance;
    DestroyAllBarricade();
}

void HereticLord::ChooseAction()
{
    // While the streak lasts, either skill is equally likely.
    ChooseByStreak(kMagicShare);
}

Routine HereticLord::Skill1()
{
    return PlaySkillAndChoose("skill1", spawnDelay);
}

Routine HereticLord::Skill2()
{
    return PlaySkillAndChoose("skill2", spawnDelay);
}

void HereticLord::SkillAction(int skillIndex)
{
    if (skillIndex == 0) {
        SoundManager::Instance().AttackSound(AttackSoundVar::Buff);
        // Every gate draws for itself, so kinds can repeat. The upper bound is the size because
        // the integer range leaves it out.
        for (int order = 0; order < kMagicGates; ++order)
            SpawnEnemy(false, Random::Range(0, static_cast<int>(spawnedMagicEnemyName.size())), order);
    } else if (skillIndex == 1) {
        SoundManager::Instance().AttackSound(AttackSoundVar::Buff);
        for (int order = 0; order < kHereticGates; ++order)
            SpawnEnemy(true, 0, order);
    }
}

void HereticLord::SpawnEnemy(bool heretic, int enemyNameIndex, int order)
{
    // Centres the column on him: four gates have their middle at 1.5 and stand at -3, -1, 1 and 3;
    // two have it at 0.5 and stand at -1 and 1.
    const float middle = 0.5f * ((heretic ? kHereticGates : kMagicGates) - 1);
    // Clamping keeps gates on the field when he stands near its edge, where they may end up closer
    // together or nearer to him.
    const Vec2 place = ClampToField(Center() + Vec2{kGateDistance, (order - middle) * kGateSpacing});
    const std::string& name = heretic ? spawnedHereticEnemyName : spawnedMagicEnemyName[enemyNameIndex];
    gameManager->enemySpawner->SpawnHereticSummon(name, place, kGateSize, true);
}

} // namespace qw
