/*
 * Rolls runestones from ranges and tier multipliers, and keeps the player's runestone records and
 * the arrows' sockets in step. The link between the two is held on both sides: a runestone names
 * its arrow, and the arrow's socket for that type holds the runestone's index. Removal clears both
 * sides, while sorting moves the records and then rebuilds the sockets from the runestones. Rolled
 * values are stored in the record, so they stay the same until the runestone is rolled again.
 */
#include "tables/runestone_info_manager.h"

#include "core/data_manager.h"
#include "lobby/main_manager.h"
#include "platform/content/describe.h"
#include "platform/scene/random.h"
#include "tables/translation.h"
#include "tables/validation.h"

namespace qw {
namespace {

// Runestones below this tier get a single option line.
constexpr int kSecondOptionFromTier = 2;

void ValidateRange(const RunestoneInfoManager::OptionValue& option, int)
{
    Expect(option.key && option.min > 0 && option.min <= option.max, "a name and a range above 0");
}

} // namespace

QW_DESCRIBE_RECORD(RunestoneInfoManager::OptionValue)
{
    QW_FIELDS(desc, key, percentage, min, max);
}

QW_DESCRIBE_RECORD(RunestoneInfoManager::RuneUpgradePriceInfo)
{
    QW_FIELDS(upgradeTierPrice);
}

QW_DESCRIBE_RECORD(RunestoneInfoManager::RuneTransformPriceInfo)
{
    QW_FIELDS(transformScrollPrice, transformTierPrice, undoRubyPrice);
}

QW_DESCRIBE(RunestoneInfoManager)
{
    QW_FIELDS(mulByTierBasicDamage, basicDamageValue, mulByTierOption, optionValue, runeUpgradePriceInfo,
              runeTransformPriceInfo);
    QW_OPERATIONS(ReturnRunestoneBasicDamageAmount, ReturnRunestoneOptionAbilityAmount, AddNewRunestone,
                  CopyNewRuneToSpecificDataIndex, RemoveRune, SortingCurrentRuneInfoData, ResetEquippedRuneIndex);
}

void RunestoneInfoManager::Validate() const
{
    Expect(AllAboveZero(mulByTierBasicDamage) && AllAboveZero(mulByTierOption), "tier multipliers above 0");
    // The single basic damage range is wrapped as a span of one, so it goes through the same row
    // check as the options.
    ValidateRows("basicDamageValue", std::span(&basicDamageValue, 1), ValidateRange);
    ValidateRows("optionValue", optionValue, ValidateRange);
    ValidateRows("runeUpgradePriceInfo", runeUpgradePriceInfo,
                 [](const auto& row, int) { Expect(AllAboveZero(row.upgradeTierPrice), "prices above 0"); });
    ValidateRows("runeTransformPriceInfo", runeTransformPriceInfo, [](const auto& row, int) {
        Expect(AllAboveZero(row.transformScrollPrice) && AllAboveZero(row.transformTierPrice) &&
                   AllAboveZero(row.undoRubyPrice),
               "prices above 0");
    });
}

float RunestoneInfoManager::ReturnRunestoneBasicDamageAmount(int tier) const
{
    if (!IsIndex(tier, kTierCount))
        return 0.0f;
    const float multiplier = mulByTierBasicDamage[tier];
    // A range of 10 to 20 with a multiplier of 1.5 rolls between 15 and 30.
    return Random::Range(basicDamageValue.min * multiplier, basicDamageValue.max * multiplier);
}

float RunestoneInfoManager::ReturnRunestoneOptionAbilityAmount(int tier, int statOptionID) const
{
    if (!IsIndex(tier, kTierCount) || !IsIndex(statOptionID, kRuneOptionKinds))
        return 0.0f;
    const OptionValue& option = optionValue[statOptionID];
    const float multiplier = mulByTierOption[tier];
    // A percentage is scaled down at the roll: 2 to 4 with a multiplier of 1.5 gives 0.03 to 0.06.
    const float unit = option.percentage ? 0.01f : 1.0f;
    return Random::Range(unit * (option.min * multiplier), unit * (option.max * multiplier));
}

bool RunestoneInfoManager::AddNewRunestone(int runeType, int runePerkID, int tier)
{
    DataManager& data = DataManager::Instance();
    // An upgrade leaves holes until its panel closes, so the count need not be a free slot's index.
    const auto slot = std::ranges::find(data.currentRuneInfo, false, &CurrentRuneInfo::haveRune);
    // Both tests are needed: the count enforces the player's limit, and the search shows whether
    // the array itself has room.
    if (data.currentHaveRuneCount >= data.maxHaveRuneCount || slot == data.currentRuneInfo.end()) {
        FindComponent<MainManager>().OpenCommonAlertPopup(Tr(GeneralText::RunesFullTitle), Tr(GeneralText::RunesFull));
        return false;
    }

    *slot = {};
    // The slot is emptied beforehand because this call does not write every field. It leaves
    // connectedArrowDataIndex alone, so an old link would otherwise pass to the new runestone.
    CopyNewRuneToSpecificDataIndex(static_cast<int>(slot - data.currentRuneInfo.begin()), runeType, runePerkID, tier);
    ++data.currentHaveRuneCount;
    return true;
}

void RunestoneInfoManager::CopyNewRuneToSpecificDataIndex(int dataIndex, int runeType, int runePerkID, int tier)
{
    CurrentRuneInfo& rune = DataManager::Instance().currentRuneInfo.at(dataIndex);
    rune.haveRune = true;
    rune.currentRuneType = runeType;
    // Clears the perks of all types first, so that a runestone rolled into another type does not
    // keep its former perk.
    rune.currentPerk.perkID.fill(kNone);
    rune.currentPerk.perkID.at(runeType) = runePerkID;
    // Tiers 0 and 1 start at perk level 0, tier 2 at level 1 and tier 3 at level 2.
    if (IsIndex(tier, kTierCount))
        rune.currentPerk.perkLevel[runeType] = NewRunePerkLevel(tier);
    rune.currentTier = tier;
    rune.basicDamage = ReturnRunestoneBasicDamageAmount(tier);

    const int lines = tier >= kSecondOptionFromTier ? kRuneOptionLines : 1;
    // Each line is rolled on its own, so two lines may hold the same option. Lines beyond the
    // tier's share are marked with kNone.
    for (int line = 0; line < kRuneOptionLines; ++line)
        rune.statOptionID[line] = line < lines ? Random::Range(0, kRuneOptionKinds) : kNone;
    // An unused line gets the amount 0, as kNone is not an option index.
    for (int line = 0; line < kRuneOptionLines; ++line)
        rune.statOptionAmount[line] = ReturnRunestoneOptionAbilityAmount(tier, rune.statOptionID[line]);
}

CurrentRuneInfo RunestoneInfoManager::ReturnDeepCopyCurrentRuneInfoData(int dataIndex)
{
    // Returned by value, so the copy keeps its numbers when the record is rolled again or moved by
    // a sort.
    return DataManager::Instance().currentRuneInfo.at(dataIndex);
}

void RunestoneInfoManager::RemoveRune(int dataIndex)
{
    DataManager& data = DataManager::Instance();
    // An index out of range or an empty slot is ignored, which also keeps the count from dropping
    // twice for one runestone.
    if (dataIndex < 0 || dataIndex >= std::ssize(data.currentRuneInfo) || !data.currentRuneInfo[dataIndex].haveRune)
        return;

    CurrentRuneInfo& rune = data.currentRuneInfo[dataIndex];
    // The socket has to be cleared before the record is, since the arrow and the type are read
    // from the record.
    if (const int arrow = rune.connectedArrowDataIndex; arrow >= 0)
        data.currentArrowInfo[arrow].currentEquippedRuneIndexFromDataManager[rune.currentRuneType] = kNone;
    rune = {};
    --data.currentHaveRuneCount;
}

void RunestoneInfoManager::SortingCurrentRuneInfoData()
{
    // The sort is stable, so runestones of equal tier and type keep their order from one sort to
    // the next.
    std::ranges::stable_sort(DataManager::Instance().currentRuneInfo,
                             [](const auto& a, const auto& b) { return CompareDataWithRuneTier(a, b) < 0; });
    // Sockets store indexes, which the sort has just changed; without this step arrows would point
    // to the wrong runestones. An index that a caller took before the sort is out of date too.
    ResetEquippedRuneIndex();
}

void RunestoneInfoManager::ResetEquippedRuneIndex()
{
    DataManager& data = DataManager::Instance();
    // All sockets are emptied first, as the loop below writes only those that a runestone claims.
    for (CurrentArrowInfo& arrow : data.currentArrowInfo)
        arrow.currentEquippedRuneIndexFromDataManager.fill(kNone);
    for (int index = 0; index < std::ssize(data.currentRuneInfo); ++index) {
        const CurrentRuneInfo& rune = data.currentRuneInfo[index];
        // A negative arrow index means that the runestone is in no arrow. If two of one type named
        // the same arrow, the later index would take the socket.
        if (const int arrow = rune.connectedArrowDataIndex; arrow >= 0)
            data.currentArrowInfo[arrow].currentEquippedRuneIndexFromDataManager[rune.currentRuneType] = index;
    }
}

int RunestoneInfoManager::CompareDataWithRuneTier(const CurrentRuneInfo& c1, const CurrentRuneInfo& c2)
{
    // The operands are swapped to put high values first: tier 4 against tier 2 gives 2 - 4 = -2,
    // so the tier 4 runestone leads. Type decides only between equal tiers.
    return c1.currentTier != c2.currentTier ? c2.currentTier - c1.currentTier : c2.currentRuneType - c1.currentRuneType;
}

} // namespace qw
