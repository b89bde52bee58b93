/*
 * Checks the balance formulas of the arrow, perk and stage managers against numbers worked out by
 * hand. Most tests first overwrite the table entries they use, then add arrows or runestones
 * through the fixture's helpers and compare what the managers return. The stage curves are read
 * from a separate manager with its own defaults, and the fee test works on the player's wallet.
 * Values written into the tables must be in place before the formula under test is called.
 */
#include "platform/content/type_info.h"
#include "tables/tables_test.h"

namespace qw {
namespace {

using FormulasTest = TablesTest;

// Tier and level bonuses add up before they multiply the base: damage is 10 * (1 + 3 + 4 * 0.25) =
// 50 and attack rate 2 * (1 + 0.5 + 4 * 0.125) = 4. The critical rate is a plain sum, 0.1 + 0.05 +
// 4 * 0.01 = 0.19.
TEST_F(FormulasTest, ArrowStatsGrowWithTierLevelSuperLevelAndRunestones)
{
    constexpr int kId = 35; // Tier 2.
    ArrowInfo& info = arrows.arrowInfo[kId];
    info.basicDamage = 10;
    info.basicAttackRate = 2;
    info.basicCriticalRate = 0.1f;
    info.basicCriticalDamage = 1.5f;
    arrows.arrowDamageTierMultiplier[2] = 3;
    arrows.arrowDamageLevelMultiplier = 0.25f;
    arrows.arrowAttackRateTierMultiplier[2] = 0.5f;
    arrows.arrowAttackRateLevelMultiplier = 0.125f;
    arrows.arrowCriticalRateTierMultiplier[2] = 0.05f;
    arrows.arrowCriticalRateLevelMultiplier = 0.01f;
    // The three amounts count once per super level, for damage, attack rate and critical rate in
    // that order. At super level 5 they give 50 * 1.5 = 75, 4 * 1.25 = 5 and 0.19 + 0.1 = 0.29,
    // while critical damage stays at its base.
    arrows.superLevelAbilityIncreaseAmount = {0.1f, 0.05f, 0.02f};
    arrows.arrowExpInfo[2] = {.basicArrowNeedExp = 100, .arrowExpMultiplier = 1.5f};
    const int owned = AddArrow(kId, 4, 0, 5);

    EXPECT_FLOAT_EQ(arrows.ArrowNeedExpAmount(0, 2), 100);
    // The need grows by a power of the multiplier: 100 * 1.5^3 = 337.5.
    EXPECT_FLOAT_EQ(arrows.ArrowNeedExpAmount(3, 2), 337.5f);
    EXPECT_FLOAT_EQ(arrows.ReturnArrowAttackDamage(kId, 4), 50);
    EXPECT_FLOAT_EQ(arrows.ReturnArrowAttackRate(kId, 4), 4);
    EXPECT_FLOAT_EQ(arrows.ReturnArrowCriticalRate(kId, 4), 0.19f);
    EXPECT_FLOAT_EQ(arrows.ReturnArrowFinalAttackDamage(owned), 75);
    // The flat 2 joins the base damage before any multiplier, and the 0.5 is a further factor on
    // the end: (10 + 2) * 5 * 1.5 * 1.5 = 135.
    EXPECT_FLOAT_EQ(arrows.ReturnArrowFinalAttackDamage(owned, 2, 0.5f), 135);
    EXPECT_FLOAT_EQ(arrows.ReturnArrowFinalAttackRate(owned), 5);
    EXPECT_FLOAT_EQ(arrows.ReturnArrowFinalCriticalRate(owned), 0.29f);
    EXPECT_FLOAT_EQ(arrows.ReturnArrowFinalCriticalDamage(owned), 1.5f);
}

TEST_F(FormulasTest, PowerCountsRunestonePerksButNotTheArrowsOwn)
{
    EXPECT_FLOAT_EQ(arrows.ReturnArrowFinalPower(AddArrow(0)), 20);
    EXPECT_FLOAT_EQ(arrows.ReturnArrowFinalPower(AddArrow(80)), 100);

    const int owned = AddArrow(80, 25, 5, 5);
    // The arrow's super level has already given it perk levels of its own, yet the merged perk of
    // its runestones is still empty.
    EXPECT_EQ(perks.ReturnMergedRunePerkInfo(owned), Perk::None());
    AddRuneTo(owned, PerkType::Unique, 7, 3);
    const int blank = AddRuneTo(owned, PerkType::Ultimate, 0, 5);
    // The runestone stays attached with its tier, but without a perk ID it must add neither an ID
    // nor a level to the merged perk.
    Data().currentRuneInfo[blank].currentPerk.perkID[PerkType::Ultimate] = kNone;

    EXPECT_EQ(perks.ReturnMergedRunePerkInfo(owned), (Perk{{kNone, 7, kNone}, {0, 2, 0}}));
    EXPECT_FLOAT_EQ(arrows.ReturnArrowFinalPower(owned), 6 * 2 * 1.4f * 1.48f * 1.75f * 20);
}

// An amount is base plus level times step. The skill gives 10 + 5 * 2 = 20, or 0.2 as a fraction;
// the perk gives (5 + 3 * 1) * 1.5 = 12, or 0.12. An amount that is no percentage is never divided
// by 100: (2 + 1 * 2) * 1.5 = 6.
TEST_F(FormulasTest, PercentagesAreFractionsExceptInTextsAndOnlyPerksTakeTheBalanceRatio)
{
    arrows.skillInfo[3] = {.percentage = true, .basicAbilityAmount = 10, .addAbilityAmount = 2};
    perks.perkInfoSet[1].perkInfo[4] = {.percentage = true, .basicAbilityAmount = 5, .addAbilityAmount = 1};
    perks.perkInfoSet[2].perkInfo[4] = {.percentage = false, .basicAbilityAmount = 2, .addAbilityAmount = 2};
    stages.perkAbilityBalanceRatio = 1.5f;

    EXPECT_FLOAT_EQ(arrows.ReturnFinalSkillAbilityAmount(3, 5, false), 0.2f);
    EXPECT_FLOAT_EQ(arrows.ReturnFinalSkillAbilityAmount(3, 5, true), 20);
    EXPECT_FLOAT_EQ(perks.ReturnFinalPerkAbilityAmount(1, 4, 3, false), 0.12f);
    EXPECT_FLOAT_EQ(perks.ReturnFinalPerkAbilityAmount(1, 4, 3, true), 12);
    EXPECT_FLOAT_EQ(perks.ReturnFinalPerkAbilityAmount(2, 4, 1, false), 6);
}

TEST_F(FormulasTest, SuperLevelsGiveTheSamePerksStepByStepAsAtOnce)
{
    // Indexed by super level, so it needs an entry for each level from 0 to kMaxSuperLevel. A step
    // changes either a perk level or an unlock, or nothing at all.
    const struct {
        std::array<int, 3> levels;
        std::array<bool, 3> unlocked;
    } bySuperLevel[] = {{{0, 0, 0}, {0, 0, 0}}, {{0, 0, 0}, {0, 0, 0}}, {{1, 0, 0}, {0, 0, 0}}, {{1, 0, 0}, {0, 0, 0}},
                        {{1, 0, 0}, {1, 0, 0}}, {{1, 0, 0}, {1, 0, 0}}, {{2, 0, 0}, {1, 0, 0}}, {{2, 0, 0}, {1, 1, 0}},
                        {{2, 1, 0}, {1, 1, 0}}, {{2, 1, 0}, {1, 1, 1}}, {{3, 2, 1}, {1, 1, 1}}};
    const int raised = AddArrow(5);
    // One arrow is carried through all levels, so a step that added its levels twice would show in
    // each later row. The last check compares it with a new arrow created directly at that level.
    for (int level = 0; level <= kMaxSuperLevel; ++level) {
        SCOPED_TRACE(level);
        Arrow(raised).currentSuperLevel = level;
        arrows.SetUnlockSuperLevelPerk(raised);
        arrows.AddPerkLevelBySuperLevel(raised);
        EXPECT_EQ(Arrow(raised).currentArrowPerk.perkLevel, bySuperLevel[level].levels);
        EXPECT_EQ(Arrow(raised).currentSuperPerk.perkLevel, bySuperLevel[level].levels);
        EXPECT_EQ(Arrow(raised).unlockedSuperPerk, bySuperLevel[level].unlocked);
        EXPECT_EQ(Arrow(AddArrow(5, 0, 0, level)), Arrow(raised));
    }
}

TEST_F(FormulasTest, StageLevelsGiveWavesAndRewards)
{
    StageInfoManager defaults;
    defaults.getNewArcherStageLevel = {3, 6, 9, 12};
    // With ten entries, endless stage 12 wraps round to index 2.
    defaults.endlessStageSpawnInfo.resize(10);
    const struct {
        const char* operation;
        std::vector<std::pair<int, float>> results;
    } cases[] = {
        {"CalculateWavePowerByStageLevel",
         {{-2, 100},
          {0, 105},
          {2, 127.5f},
          {3, 129},
          {5, 150.5f},
          {6, 151.5f},
          {9, 173.1f},
          {11, 193.7f},
          {12, 194.2f},
          {900, 300}}},
        {"CalculateTotalSpawnTimeByStageLevel", {{0, 100}, {24, 148}, {26, 150}}},
        {"CalculateNormalGroupSpawnTimeByWavePower", {{100, 18}, {300, 9.9f}, {384, 6.498f}}},
        {"CalculateHeavyGroupSpawnTimeByWavePower", {{100, 75}, {300, 41.25f}}},
        {"CalculateBossSpawnSpeed", {{0, 1}, {900, 1.05f}}},
        {"CalculateNormalStageIndex", {{269, 269}, {270, 180}, {359, 269}, {360, 180}}},
        {"CalculateRewardGoldByStageLevel", {{0, 500}, {269, 22020}, {270, 22100}, {271, 22140}}},
        {"CalculateRewardCrystalByStageLevel", {{19, 0}, {20, 40}, {29, 40}, {30, 50}}},
        {"CalculateRewardArrowExpByStageLevel", {{0, 250}, {1000, 2250}, {5000, 2250}}},
        {"ReturnEndlessStageIndex", {{0, 0}, {12, 2}}},
        {"ReturnEndlessStageDifficultyLevel", {{0, 50}, {12, 110}}},
    };
    // The operations are called by name through the type information, with argument and result as
    // text, hence the parsing and the tolerance. The pairs sit around the bends of each curve:
    // gold rises by 80 a level up to 270 and by 40 after it, and normal stages past 269 repeat 180
    // to 269.
    for (const auto& [operation, results] : cases) {
        for (const auto& [argument, expected] : results) {
            const std::string result =
                defaults.Type().Operation(operation).Call(defaults, std::array{std::to_string(argument)});
            EXPECT_NEAR(std::stof(result), expected, 0.001f) << operation << " " << argument;
        }
    }
}

TEST_F(FormulasTest, AFeeIsPaidInFullOrNotAtAll)
{
    using enum StageEnteranceFeeType;
    // The order must match StageEnteranceFeeType, because the expected wallet is indexed by the
    // fee type.
    const auto wallet = [] {
        return std::array<float, 4>{Data().currentEnergy, float(Data().currentDungeonKey),
                                    float(Data().currentSlimeKey), float(Data().currentSkeletonKey)};
    };
    Data().currentEnergy = Data().currentDungeonKey = Data().currentSlimeKey = Data().currentSkeletonKey = 3;
    std::array<float, 4> expected{3, 3, 3, 3};
    for (const StageEnteranceFeeType type : {Energy, DungeonKey, SlimeKey, SkeletonKey}) {
        // A fee of 4 against a balance of 3 must leave all four balances alone, where a partial
        // payment would show at once.
        EXPECT_FALSE(stages.PayEntranceFeeToStartStage({.enteranceFeeType = type, .needFeeCount = 4}));
        EXPECT_EQ(wallet(), expected);
        EXPECT_TRUE(stages.PayEntranceFeeToStartStage({.enteranceFeeType = type, .needFeeCount = 3}));
        expected[Index(type)] = 0;
        EXPECT_EQ(wallet(), expected);
    }
    // Three key fees were paid as well, and an energy fee of 4 was refused; neither may count
    // towards the quest.
    EXPECT_EQ(Data().dailyQuestSolvedCondition[DailyQuest::EnergySpent], 3);
}

} // namespace
} // namespace qw
