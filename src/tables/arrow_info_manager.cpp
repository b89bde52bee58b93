/*
 * Lists the members of the arrow tables for the content layer and checks the tables as a whole.
 * `Validate` goes through the arrows, then the skills, then the costs, and leaves the checks
 * within an arrow or skill row to that record's own `Validate`. The rules here protect code that
 * uses the tables without checks of its own, such as lookups by index and the blacksmith's prices.
 */
#include "tables/arrow_info_manager.h"

#include "core/data_manager.h"
#include "platform/content/describe.h"
#include "tables/validation.h"

namespace qw {
namespace {

// The blacksmith's merge slots.
constexpr int kMostEvolutionArrows = 6;

void ValidateArrows(std::span<const ArrowInfo> arrows)
{
    // The size comes first, because the slices taken for each tier below rely on a full table.
    Expect(arrows.size() == kArrowKindCount, "an arrow for each line in each tier");
    // Each row is checked against its own index, which also makes sure that the slice for a tier
    // holds the arrows of that tier.
    ValidateRows("arrowInfo", arrows, std::mem_fn(&ArrowInfo::Validate));
    // The void crate draws until it finds one.
    for (int tier = 0; tier < kTierCount; ++tier)
        Expect(std::ranges::count(arrows.subspan(static_cast<std::size_t>(tier) * kArrowLineCount, kArrowLineCount),
                                  ElementalAttribute::Void, &ArrowInfo::arrowElementalAttribute) > 0,
               fmt::format("a Void arrow in tier {}", tier));
}

// The blacksmith takes a price of 0 to mean that there is nothing to buy.
void ValidateCosts(const ArrowInfoManager& tables)
{
    // A multiplier of 1 or more keeps the need from falling as the level rises: 100 with 1.2 gives
    // 100, 120, 144.
    ValidateRows("arrowExpInfo", tables.arrowExpInfo, [](const auto& row, int) {
        Expect(row.basicArrowNeedExp > 0 && row.arrowExpMultiplier >= 1, "a need above 0 that never shrinks");
        Expect(row.arrowMaxLevel > 0 && row.givingExpAmount > 0 && row.needGoldAmount > 0,
               "a top level, a worth and a price above 0");
    });
    // The row of the last tier has to pass as well, so it needs a plausible count and price.
    ValidateRows("arrowEvolutionInfo", tables.arrowEvolutionInfo, [](const auto& row, int) {
        Expect(row.needArrowAmount > 0 && row.needArrowAmount <= kMostEvolutionArrows && row.needGoldAmount > 0,
               "one to six arrows and a price above 0");
    });
    // Both lists are indexed by level, so their lengths must match. `ClampLevels` takes the length
    // of `needBookCount` as the most levels that books can give.
    ValidateRows("arrowPerkBookInfo", tables.arrowPerkBookInfo, [](const auto& row, int) {
        Expect(row.needBookCount.size() == row.needGoldAmount.size() && AllAboveZero(row.needBookCount) &&
                   AllAboveZero(row.needGoldAmount),
               "books and a price above 0 for each level");
    });
    // This table is a vector, so its length has to be checked; the other cost tables are arrays
    // whose length the type fixes.
    Expect(tables.arrowSkillMaterialInfo.size() == kMaxSkillLevel, "a row of materials for each skill level");
    ValidateRows("arrowSkillMaterialInfo", tables.arrowSkillMaterialInfo, [](const auto& row, int) {
        Expect(row.needMaterialCount > 0 && row.needGoldAmount > 0, "materials and a price above 0");
    });
    // The required tier must be one that exists, from 0 to `kTierCount` - 1, or no arrow could
    // ever meet it.
    ValidateRows("arrowSuperLevelUpgradeInfo", tables.arrowSuperLevelUpgradeInfo, [](const auto& row, int) {
        Expect(IsIndex(row.needArrowTier, kTierCount) && row.needGoldAmount > 0, "a tier and a price above 0");
    });
}

} // namespace

// These lists name the members by identifier, so a member renamed in the header must be renamed
// here too.
QW_DESCRIBE_RECORD(ArrowInfoManager::ArrowExpInfo)
{
    QW_FIELDS(basicArrowNeedExp, arrowExpMultiplier, arrowMaxLevel, givingExpAmount, needGoldAmount);
}

QW_DESCRIBE_RECORD(ArrowInfoManager::ArrowRuneEquipableByTier)
{
    QW_FIELDS(runeEquipable);
}

QW_DESCRIBE_RECORD(ArrowInfoManager::ArrowEvolutionInfo)
{
    QW_FIELDS(needArrowAmount, needGoldAmount);
}

QW_DESCRIBE_RECORD(ArrowInfoManager::ArrowPerkBookInfo)
{
    QW_FIELDS(needBookCount, needGoldAmount);
}

QW_DESCRIBE_RECORD(ArrowInfoManager::ArrowSkillMaterialInfo)
{
    QW_FIELDS(needMaterialCount, needGoldAmount);
}

QW_DESCRIBE_RECORD(ArrowInfoManager::ArrowSuperLevelUpgradeInfo)
{
    QW_FIELDS(needArrowTier, needGoldAmount);
}

QW_DESCRIBE(ArrowInfoManager)
{
    QW_STATE(arrowNextTierIndexDifference);
    // Every table that `Validate` checks is named in this list.
    QW_FIELDS(arrowDamageLevelMultiplier, arrowDamageTierMultiplier, arrowAttackRateLevelMultiplier,
              arrowAttackRateTierMultiplier, arrowCriticalRateLevelMultiplier, arrowCriticalRateTierMultiplier,
              arrowInfo, skillInfo, arrowExpInfo, arrowRuneEquipableByTier, arrowEvolutionInfo, arrowPerkBookInfo,
              arrowSkillMaterialInfo, arrowSuperLevelUpgradeInfo, superLevelAbilityIncreaseAmount);
    QW_OPERATIONS(ArrowNeedExpAmount, ReturnArrowAttackDamage, ReturnArrowAttackRate, ReturnArrowCriticalRate,
                  ReturnSumOfArrowBasicDamageMultiplier, ReturnSumOfArrowBasicAttackRateMultiplier,
                  ReturnSumOfArrowBasicCriticalRateMultiplier, ReturnFinalSkillAbilityAmount,
                  ReturnArrowFinalAttackRate, ReturnArrowFinalCriticalRate, ReturnArrowFinalCriticalDamage,
                  ReturnTierAndLevelPowerWeight, CalculateRunePower);
    QW_OPERATIONS(ReturnFinalSuperLevelIncreaseAbilityAmount, SetUnlockSuperLevelPerk, AddPerkLevelBySuperLevel,
                  InitPerkLevelBySuperLevel, ReturnPerkLevelUpCountBySuperLevelBonus);
    QW_OPERATIONS(AddNewArrow, RemoveArrow, SortingCurrentArrowInfoData, ResetArrowEquippedPositionIndex,
                  ResetEquippedRuneIndex);
    // An overloaded name does not say which function is meant, so each of these gives its
    // signature. The `const` belongs to it, and a change of parameters in the header must be
    // repeated here.
    QW_OVERLOAD(ReturnArrowFinalAttackDamage, float(int) const);
    QW_OVERLOAD(ReturnArrowFinalAttackDamage, float(int, float, float) const);
    QW_OVERLOAD(ReturnArrowFinalPower, float(int) const);
}

void ArrowInfoManager::Validate() const
{
    ValidateArrows(arrowInfo);
    // `ArrowInfo::Validate` holds each `skillID` below `SkillId::Count`. With exactly that many
    // rows here, an arrow's skill can be looked up by index.
    Expect(skillInfo.size() == SkillId::Count, "a row for each skill");
    ValidateRows("skillInfo", skillInfo, std::mem_fn(&SkillInfo::Validate));
    ValidateCosts(*this);
}

} // namespace qw
