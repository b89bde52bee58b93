// How an enemy's authored numbers grow with the stage.

#include "battle/game_manager.h"
#include "enemies/enemy_controller.h"
#include "platform/scene/random.h"
#include "tables/stage_info_manager.h"

namespace qw {
namespace {

constexpr float kBossDamagePerWavePower = 0.45f;
constexpr float kMercyPerDefeat = 0.015f;

constexpr int kFirstMutationLevel = 90;
constexpr float kBaseMutationChance = 0.02f;
constexpr float kMutationChancePerLevel = 0.0005f;
constexpr float kTopMutationChance = 0.3f;
constexpr float kFierceInterval = 0.5f;
constexpr float kToughHp = 1.4f;
constexpr float kSwiftSpeed = 1.35f;
// `mutationIndex` picks the tint, so the order here must follow the kinds in `Mutation`.
constexpr std::array<Color, Mutation::Count> kMutationTints{Color::FromBytes(137, 0, 0), Color::FromBytes(21, 156, 0),
                                                            Color::FromBytes(45, 255, 212)};

const StageInfoManager& Stages()
{
    return *StageInfoManager::instance;
}

} // namespace

float EnemyController::EnemyAbilityIncreaseBy10Stage(int stageLevel)
{
    // Whole-number division makes this a staircase: stages 1 to 9 add nothing, 10 to 19 add one
    // share, 20 to 29 add two.
    const int tensOfStages = stageLevel / 10;
    return 1 + Stages().enemyAbilityIncreaseBy10Stage * tensOfStages;
}

float EnemyController::EnemyAbilityIncreaseBy30Stage(int stageLevel)
{
    const int thirtiesOfStages = stageLevel / 30;
    return 1 + Stages().enemyAbilityIncreaseBy30Stage * thirtiesOfStages;
}

float EnemyController::EnemyAbilityHPIncreaseBy90Stage(int stageLevel)
{
    // This one grows with each stage instead of in steps: stage 90 adds nothing and stage 100 adds
    // ten shares.
    return 1 + Stages().enemyAbilityHPIncreaseBy90Stage * std::max(stageLevel - 90, 0);
}

float EnemyController::EnemyAbilityHPIncreaseBy270Stage(int stageLevel)
{
    return 1 + Stages().enemyAbilityHPIncreaseBy270Stage * std::max(stageLevel - 270, 0);
}

void EnemyController::SetEnemyAbility(int stageLevel, StageType stageType)
{
    // The mutation is drawn first, because the factors below depend on `mutationIndex`.
    SetMutation(stageLevel, stageType);
    // Gives 1 unless the drawn kind matches, so the same formulas serve plain and mutated enemies.
    const auto ifMutated = [this](int kind, float factor) { return mutationIndex == kind ? factor : 1.0f; };

    const StageInfoManager& stages = Stages();
    const float by10 = EnemyAbilityIncreaseBy10Stage(stageLevel);
    const float by30 = EnemyAbilityIncreaseBy30Stage(stageLevel);
    const float by90 = EnemyAbilityHPIncreaseBy90Stage(stageLevel);
    const float by270 = EnemyAbilityHPIncreaseBy270Stage(stageLevel);

    // Waves grow in number. A boss and its minions cannot, so they grow in strength instead.
    const float waveGrowth =
        isBoss || spawnedByBoss ? stages.CalculateWavePowerByStageLevel(stageLevel) / stages.initWavePower : 1;
    const float bossHp = isBoss ? stages.enemyBossHPBalanceRatio : 1;
    const float bossDamage = isBoss ? stages.enemyBossDamageBalanceRatio : 1;
    const float bossWaveHp = isBoss ? waveGrowth * by270 : 1;
    // Damage follows only 45% of the wave growth and is not lowered by it: a growth of 2 gives
    // 0.9, which is raised to 1, while a growth of 4 gives 1.8.
    const float bossWaveDamage = isBoss ? std::max(kBossDamagePerWavePower * waveGrowth, 1.0f) : 1;
    const float minion = spawnedByBoss ? waveGrowth : 1;
    // On normal stages each count in `loseCount` takes 1.5% off hit points, armor and damage, so
    // 10 of them leave 0.85.
    const float mercy = stageType == StageType::Normal ? 1 - kMercyPerDefeat * stages.loseCount : 1;

    // Hit points and armor share this formula and grow alike. The mutation factor is passed in,
    // because a tough mutant gets more hit points but no more armor.
    const auto toughness = [&](float basic, float mutated) {
        return basic * (1 + stages.enemyHPIncreaseRatio * stageLevel) * stages.enemyHPBalanceRatio * by10 * by30 *
               by90 * by270 * mutated * bossHp * minion * bossWaveHp * mercy;
    };
    finalMaxHp = toughness(basicHP, ifMutated(Mutation::Tough, kToughHp));
    finalMaxArmor = toughness(basicArmor, 1);
    // Damage leaves out `by90` and `by270`, which raise only hit points and armor. The worldmap
    // bonus is added to 1, so -0.2 would take a fifth off.
    finalDamage = basicDamage * (1 + stages.enemyDamageIncreaseRatio * stageLevel) * stages.enemyDamageBalanceRatio *
                  by10 * by30 * (1 + gameManager->special_decreaseWorldmapEnemyDamage) * bossDamage * bossWaveDamage *
                  mercy;
    // A little apart, so that a crowd does not stand in one line.
    finalAttackRange = basicAttackRange * GameManager::enemyAttackRangeOffset * Random::Range(0.95f, 1.05f);
    // The slowing states change the current speeds and use the final ones as the limit when they
    // give speed back, so both start out equal.
    finalMoveSpeed = currentMoveSpeed = basicMoveSpeed * ifMutated(Mutation::Swift, kSwiftSpeed);
    finalAttackSpeed = currentAttackSpeed = ifMutated(Mutation::Fierce, kFierceInterval) * basicAttackSpeed;
}

void EnemyController::SetMutation(int stageLevel, StageType stageType)
{
    const bool possible = (stageType == StageType::Normal || stageType == StageType::EndlessTower) &&
                          stageLevel >= kFirstMutationLevel && !isBoss;
    // The chance is 0.02 + 0.045 = 0.065 at stage 90 and reaches its cap of 0.3 at stage 560. No
    // number is drawn where a mutation is not possible.
    mutation = possible && Random::Value() <
                               std::min(kBaseMutationChance + kMutationChancePerLevel * stageLevel, kTopMutationChance);
    mutationIndex = mutation ? Random::Range(0, int{Mutation::Count}) : kNone;
    initColor = mutation ? kMutationTints[mutationIndex] : Color::White();
}

} // namespace qw
