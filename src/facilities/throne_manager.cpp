/*
 * Turns accumulated throne experience into a level, a remainder, a grade and a castle bonus, and
 * checks the tables behind them. ProgressOf does the arithmetic; the level and the remainder are
 * the two halves of its result, and the bonus goes on from the level to kRanks. No result is kept:
 * the player's total lives in DataManager and is worked through again on each call, so a new total
 * shows only once a caller redraws.
 */
#include "facilities/throne_manager.h"

#include "core/data_manager.h"
#include "platform/base/numbers.h"
#include "platform/content/describe.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tables/csv_reader.h"
#include "tables/validation.h"

namespace qw {

namespace {

struct Rank {
    std::string_view grade;
    float castleBonus;
};

// clang-format off
constexpr std::array<Rank, 17> kRanks{{
    {"F", 0.0f}, {"E", 0.1f}, {"D", 0.2f}, {"C", 0.3f}, {"B", 0.4f}, {"A", 0.6f},
    {"1", 0.8f}, {"2", 1.0f}, {"3", 1.2f}, {"4", 1.4f}, {"5", 1.6f},
    {"6", 1.8f}, {"7", 2.0f}, {"8", 2.2f}, {"9", 2.4f}, {"10", 2.6f},
    {"★", 3.0f},
}};
// clang-format on

const Rank& RankOf(int level)
{
    // A level outside the table falls back to the first rank, "F" with no bonus, so neither -1 nor
    // 17 reads past the array.
    return kRanks[IsIndex(level, kRanks.size()) ? level : 0];
}

void ExpectItems(const std::vector<int>& ids, const std::vector<int>& amounts)
{
    // Items and amounts are paired by position, and Grant reads amounts[i] for each item without a
    // bounds check. An amount of 0 may stay in the table; Grant passes over it.
    Expect(ids.size() == amounts.size(), "an amount for each item");
    Expect(std::ranges::all_of(amounts, [](int amount) { return amount >= 0; }), "no negative amount");
}

void ValidateQuests(std::string_view table, std::span<const ThroneManager::QuestRewardInfo> quests)
{
    ValidateRows(table, quests, [&](const ThroneManager::QuestRewardInfo& quest, int index) {
        ExpectItems(quest.itemIndex, quest.itemAmount);
        Expect(quest.needCondition > 0, "a target above 0");
        // The first quest counts the claimed quests of its own list, so in a list of five its
        // target can be 4 at most.
        Expect(index > 0 || quest.needCondition < std::ssize(quests), "a target that the other quests can reach");
    });
}

} // namespace

QW_DESCRIBE_RECORD(ThroneManager::ThroneRewardInfo)
{
    QW_FIELDS(itemIndex, itemAmount, maxEnergy);
}

QW_DESCRIBE(ThroneManager)
{
    QW_FIELDS(throneMaxLevel, needThroneExpInfo, throneRewardInfo);
    QW_OPERATIONS(ReturnThroneLevel, ReturnThroneLeftExp, ReturnLevelText, ReturnBonusAmountByThroneLevel,
                  CurrentLevel);
    DescribePanel(type);
    DescribeQuests(type);
}

void ThroneManager::Validate() const
{
    // The gauge divides by a step, and a negative step would add experience in ProgressOf instead
    // of using it up.
    Expect(AllAboveZero(needThroneExpInfo), "steps above 0");
    // Both the table's length and throneMaxLevel limit the level. With 17 grades, numbered 0 to
    // 16, sixteen steps are the most that pass under the default maximum, and they need 17 reward
    // rows because level 0 has one too.
    const int topLevel = std::min(static_cast<int>(needThroneExpInfo.size()), throneMaxLevel);
    Expect(IsIndex(topLevel, kRanks.size()), "a top level that has a grade");
    Expect(topLevel < std::ssize(throneRewardInfo), "a reward row for each level");
    ValidateRows("throneRewardInfo", throneRewardInfo, [](const ThroneRewardInfo& row, int) {
        ExpectItems(row.itemIndex, row.itemAmount);
        Expect(row.maxEnergy > 0, "an energy cap above 0");
    });
    ValidateQuests("dailyRewardInfo", dailyRewardInfo);
    ValidateQuests("weeklyRewardInfo", weeklyRewardInfo);
    ValidateQuests("monthlyRewardInfo", monthlyRewardInfo);
}

// Pays for one step after another until the rest no longer covers the next. With steps of 100 and
// 200, a total of 250 gives one step and 150 left; exactly 100 already gives one step and 0 left.
// The steps are not capped here, ReturnThroneLevel does that.
ThroneManager::Progress ThroneManager::ProgressOf(float accumulatedExp) const
{
    Progress progress{.leftExp = accumulatedExp};
    for (const float need : needThroneExpInfo) {
        if (progress.leftExp < need)
            break;
        progress.leftExp -= need;
        ++progress.steps;
    }
    return progress;
}

int ThroneManager::ReturnThroneLevel(float accumulatedExp) const
{
    return std::min(ProgressOf(accumulatedExp).steps, throneMaxLevel);
}

float ThroneManager::ReturnThroneLeftExp(float accumulatedExp) const
{
    return ProgressOf(accumulatedExp).leftExp;
}

std::string ThroneManager::ReturnLevelText(int level)
{
    return std::string(RankOf(level).grade);
}

float ThroneManager::ReturnBonusAmountByThroneLevel(float accumulatedExp) const
{
    return RankOf(ReturnThroneLevel(accumulatedExp)).castleBonus;
}

int ThroneManager::CurrentLevel() const
{
    return ReturnThroneLevel(DataManager::Instance().accumulatedThroneExp);
}

void ThroneManager::ResetThroneExpGuage(Image& gauge, Text& percentText, Text& gradeText) const
{
    const int level = CurrentLevel();
    const float leftExp = ReturnThroneLeftExp(DataManager::Instance().accumulatedThroneExp);
    // Past the last step there is nothing to divide by, so the gauge is drawn full.
    const float share = level < std::ssize(needThroneExpInfo) ? leftExp / needThroneExpInfo[level] : 1.0f;
    gauge.SetFillAmount(share);
    percentText.text = WithPercentSign(FormatWhole(share * 100));
    gradeText.text = ReturnLevelText(level);
}

} // namespace qw
