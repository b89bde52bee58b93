/*
 * Derives a stage's difficulty, its place in the tables, its rewards and its entrance fee from the
 * stage level and the balance fields. Wave power is the central value: it is summed stage by stage
 * up to a limit, and from it come the boss speed and the pace of enemy groups. Levels past the
 * last normal stage reuse the final stretch of the table. OnCreate must run before the fee
 * methods, as these reach item pictures and the energy balance through mainManager.
 */
#include "tables/stage_info_manager.h"

#include "core/data_manager.h"
#include "lobby/main_manager.h"
#include "platform/base/log.h"
#include "platform/content/describe.h"
#include "platform/ui/image.h"
#include "tables/validation.h"

namespace qw {
namespace {

// The wave power that a stage adds, by the number of support archers who have joined.
constexpr std::array<float, kArcherCount> kWavePowerSteps{2.5f, 1.5f, 1.0f, 0.6f, 0.5f};
// Levels above this add no further steps of wave power.
constexpr int kLastGrowingLevel = 500;
// The share by which the time between groups has shrunk at full power.
constexpr float kGroupSpeedUp = 0.45f;

constexpr float kBossSpeedPerPower = 0.35f;
constexpr float kTopBossSpeed = 4.0f;

// The number of stages at the end of the normal table that repeat for higher levels.
constexpr int kRepeatedStageCount = 90;
constexpr int kFirstEndlessLevel = 50;
constexpr int kLevelsPerEndlessFloor = 5;

constexpr float kFirstGold = 500.0f;
constexpr float kGoldPerLevel = 80.0f;
constexpr float kGoldPerRepeatedLevel = 40.0f;
constexpr int kFirstCrystalLevel = 20;
constexpr int kCrystalStep = 10;
constexpr float kFirstExp = 250.0f;
constexpr float kExpPerLevel = 2.0f;

// By fee type.
struct FeeIcon {
    int itemID;
    Vec2 size;
};
const FeeIcon kFeeIcons[] = {
    {Item::Energy, {24, 39}}, {Item::DungeonKey, {45, 45}}, {Item::SlimeKey, {45, 45}}, {Item::SkeletonKey, {45, 45}}};

// Takes the price only if the balance covers it, and otherwise leaves the balance as it was. A
// balance equal to the price is enough and ends at 0.
bool Spend(int& balance, int price)
{
    if (balance < price) {
        Log::Diagnostic("not enough");
        return false;
    }
    balance -= price;
    return true;
}

} // namespace

QW_DESCRIBE(StageInfoManager)
{
    QW_FIELDS(initWavePower, initTotalSpawnTime, totalSpawnTimeIncreaseAmount, initNormalGroupSpawnTime,
              initHeavyGroupSpawnTime, enemyHPBalanceRatio, enemyDamageBalanceRatio, enemyHPIncreaseRatio,
              enemyDamageIncreaseRatio, enemyAbilityIncreaseBy10Stage, enemyAbilityIncreaseBy30Stage,
              enemyAbilityHPIncreaseBy90Stage, enemyAbilityHPIncreaseBy270Stage, enemyBossDamageBalanceRatio,
              enemyBossHPBalanceRatio, perkAbilityBalanceRatio);
    QW_FIELDS(normalStageSpawnInfo, worldStageSpawnInfo, dungeonStageSpawnInfo, hellTowerStageSpawnInfo,
              endlessStageSpawnInfo, getNewArcherStageLevel, addWavePowerWhenNewArhcerGet, maxStageLevel, maxExpReward);
    QW_STATE(loseCount);
    QW_OPERATIONS(CalculateWavePowerByStageLevel, CalculateTotalSpawnTimeByStageLevel,
                  CalculateNormalGroupSpawnTimeByWavePower, CalculateHeavyGroupSpawnTimeByWavePower,
                  CalculateBossSpawnSpeed, CalculateNormalStageIndex, ReturnEndlessStageIndex,
                  ReturnEndlessStageDifficultyLevel, CalculateRewardGoldByStageLevel,
                  CalculateRewardCrystalByStageLevel, CalculateRewardArrowExpByStageLevel);
}

void StageInfoManager::Validate() const
{
    // Both bounds matter for later divisions: CalculateBossSpawnSpeed divides by the first power,
    // and GroupPace by the difference between the two.
    Expect(initWavePower > 0 && initWavePower < maxWavePower, "a first wave power between 0 and the highest");
    Expect(initTotalSpawnTime > 0 && initNormalGroupSpawnTime > 0 && initHeavyGroupSpawnTime > 0, "times above 0");
    // Looks for a neighbouring pair that does not rise, so equal stage numbers fail as well.
    // WavePowerStep searches this list by halves and relies on the order.
    Expect(getNewArcherStageLevel.front() > 0 &&
               std::ranges::adjacent_find(getNewArcherStageLevel, std::greater_equal()) == getNewArcherStageLevel.end(),
           "four rising stage numbers at which archers join");
    // CalculateNormalStageIndex can return any index below kNormalStageCount, so a shorter table
    // would be read past its end.
    Expect(normalStageSpawnInfo.size() >= kNormalStageCount, fmt::format("{} normal stages", kNormalStageCount));

    const auto validate = [](const StageSpawnInfo& stage, int) { stage.Validate(); };
    ValidateRows("normalStageSpawnInfo", normalStageSpawnInfo, validate);
    ValidateRows("worldStageSpawnInfo", worldStageSpawnInfo, validate);
    ValidateRows("dungeonStageSpawnInfo", dungeonStageSpawnInfo, validate);
    ValidateRows("hellTowerStageSpawnInfo", hellTowerStageSpawnInfo, validate);
    ValidateRows("endlessStageSpawnInfo", endlessStageSpawnInfo, validate);
}

void StageInfoManager::OnCreate()
{
    BecomeInstance(instance, *this);
    mainManager = &FindComponent<MainManager>();
}

const std::vector<StageSpawnInfo>& StageInfoManager::StagesOf(StageType type) const
{
    // The type's value is the index here, so the order must match that of StageType. A type beyond
    // the list makes at() throw.
    const std::array tables{&normalStageSpawnInfo, &worldStageSpawnInfo, &dungeonStageSpawnInfo,
                            &hellTowerStageSpawnInfo, &endlessStageSpawnInfo};
    return *tables.at(Index(type));
}

float StageInfoManager::CalculateWavePowerByStageLevel(int stageLevel) const
{
    float power = initWavePower;
    // The sum runs from stage 0 to one past the level, both included, so level 0 already adds two
    // steps. From level 500 on it ends at stage 501.
    for (int stageNumber = 0; stageNumber <= std::min(stageLevel, kLastGrowingLevel) + 1; ++stageNumber)
        power += WavePowerStep(stageNumber);
    return std::min(power, maxWavePower);
}

float StageInfoManager::WavePowerStep(int stageNumber) const
{
    // Finds the first joining stage that is not before this one; its index equals the number of
    // archers who joined earlier. With joins at 10, 30, 60 and 100, stage 20 finds index 1 and
    // adds 1.5, stage 30 is itself a join and adds the special amount, and stage 150 finds the
    // end, index 4, and adds 0.5.
    const auto nextJoin = std::ranges::lower_bound(getNewArcherStageLevel, stageNumber);
    if (nextJoin != getNewArcherStageLevel.end() && *nextJoin == stageNumber)
        return addWavePowerWhenNewArhcerGet;
    return kWavePowerSteps[nextJoin - getNewArcherStageLevel.begin()];
}

float StageInfoManager::CalculateTotalSpawnTimeByStageLevel(int stageLevel) const
{
    // Grows by a fixed amount per level until it reaches maxTotalTime.
    return std::min(initTotalSpawnTime + totalSpawnTimeIncreaseAmount * stageLevel, maxTotalTime);
}

float StageInfoManager::CalculateNormalGroupSpawnTimeByWavePower(float currentWavePower) const
{
    return initNormalGroupSpawnTime * GroupPace(currentWavePower);
}

float StageInfoManager::CalculateHeavyGroupSpawnTimeByWavePower(float currentWavePower) const
{
    return initHeavyGroupSpawnTime * GroupPace(currentWavePower);
}

// Not clamped: a dungeon's power goes beyond the highest.
float StageInfoManager::GroupPace(float wavePower) const
{
    // The factor is 1 at the first power and 0.55 at the highest. With powers from 10 to 110, a
    // power of 60 is halfway and gives 1 - 0.45 * 0.5 = 0.775; a power of 210 gives 0.1.
    return 1 - kGroupSpeedUp * (wavePower - initWavePower) / (maxWavePower - initWavePower);
}

float StageInfoManager::CalculateBossSpawnSpeed(int stageLevel) const
{
    // Ten times the first power gives 3.5. Twice gives 0.7, which is raised to 1, and twelve times
    // gives 4.2, which is cut to 4.
    return std::clamp(CalculateWavePowerByStageLevel(stageLevel) / initWavePower * kBossSpeedPerPower, 1.0f,
                      kTopBossSpeed);
}

int StageInfoManager::CalculateNormalStageIndex(int stageLevel)
{
    if (stageLevel < kNormalStageCount)
        return stageLevel;
    // The first level past the table maps to the stage 90 places from its end. The last stage
    // comes 89 levels later, and then the cycle starts again.
    return kNormalStageCount - kRepeatedStageCount + (stageLevel - kNormalStageCount) % kRepeatedStageCount;
}

int StageInfoManager::ReturnEndlessStageIndex(int endlessStageLevel) const
{
    // An empty table would make the remainder below a division by zero.
    Expect(!endlessStageSpawnInfo.empty(), "stages for the endless tower");
    return endlessStageLevel % static_cast<int>(endlessStageSpawnInfo.size());
}

int StageInfoManager::ReturnEndlessStageDifficultyLevel(int endlessStageLevel)
{
    // Endless level 0 counts as difficulty 50, and level 3 as 65.
    return kLevelsPerEndlessFloor * endlessStageLevel + kFirstEndlessLevel;
}

float StageInfoManager::CalculateRewardGoldByStageLevel(int stageLevel)
{
    // Splits the level into a part within the normal stages and a part beyond them, which earns
    // half as much per level. Level 10 pays 500 + 80 * 10 = 1300 if it is within them; ten levels
    // past the last normal stage add 400.
    const int repeated = std::max(stageLevel - kNormalStageCount, 0);
    return kFirstGold + kGoldPerLevel * (stageLevel - repeated) + kGoldPerRepeatedLevel * repeated;
}

float StageInfoManager::CalculateRewardCrystalByStageLevel(int stageLevel)
{
    if (stageLevel < kFirstCrystalLevel)
        return 0.0f;
    // Integer division rounds down to whole tens, so the reward rises every ten levels: levels 20
    // to 29 give 40, and level 30 gives 50.
    const int wholeSteps = (stageLevel + kFirstCrystalLevel) / kCrystalStep;
    return static_cast<float>(wholeSteps * kCrystalStep);
}

float StageInfoManager::CalculateRewardArrowExpByStageLevel(int stageLevel) const
{
    // Two limits apply: the level stops counting at maxStageLevel, and the result stops at
    // maxExpReward. Below both, level 100 gives 2 * 100 + 250 = 450.
    return std::min(kExpPerLevel * std::min(stageLevel, maxStageLevel) + kFirstExp, maxExpReward);
}

void StageInfoManager::ChangeEntranceFeeImage(const StageSpawnInfo& stageSpawnInfo, Image& targetImage) const
{
    const size_t feeType = Index(stageSpawnInfo.enteranceFeeType);
    // A fee type without an icon leaves the image unchanged.
    if (feeType >= std::size(kFeeIcons))
        return;
    // The item id serves as the index, which relies on the catalogue being in id order.
    targetImage.sprite = mainManager->itemInfo[kFeeIcons[feeType].itemID].sprite;
    targetImage.Object().SetSize(kFeeIcons[feeType].size);
}

bool StageInfoManager::PayEntranceFeeToStartStage(const StageSpawnInfo& stageSpawnInfo)
{
    DataManager& data = DataManager::Instance();
    const int fee = stageSpawnInfo.needFeeCount;
    switch (stageSpawnInfo.enteranceFeeType) {
    case StageEnteranceFeeType::Energy:
        // Energy is checked here but taken through MainManager, unlike the keys, whose balances
        // are reduced directly.
        if (data.currentEnergy < fee) {
            Log::Diagnostic("not enough");
            return false;
        }
        mainManager->UseEnergy(fee);
        return true;
    case StageEnteranceFeeType::DungeonKey: return Spend(data.currentDungeonKey, fee);
    case StageEnteranceFeeType::SlimeKey: return Spend(data.currentSlimeKey, fee);
    case StageEnteranceFeeType::SkeletonKey: return Spend(data.currentSkeletonKey, fee);
    }
    // Reached only by a fee type without a case above; nothing is taken, and the entry is refused.
    Log::Diagnostic("error");
    return false;
}

} // namespace qw
