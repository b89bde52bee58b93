/*
 * Turns lab upgrade levels into ability values and prices, and checks the upgrade table against
 * the limits the game needs. An upgrade is found by category and slot: InfoOf reads its
 * description from labContentRef, LevelOf its level from the player's data, under the same two
 * indexes. ValueAt serves both CalculateLabAbility and the ranges in Validate, so the limits are
 * tested with the formula that play uses. ClampLevels brings a record's levels down to the table's
 * maximums.
 */
#include "facilities/lab_manager.h"

#include "battle/game_manager.h"
#include "core/lab_slots.h"
#include "lobby/main_manager.h"
#include "platform/content/describe.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tables/validation.h"

#include <cmath>

namespace qw {

namespace {

// Percentages are written in the table as whole numbers, so 15 becomes 0.15 for the game.
constexpr float kPercent = 0.01f;
constexpr int kLinearPrice = 0;
// In the order of the lab categories, since Validate indexes it by category.
constexpr LabManager::PerCategory<int> kSlotCounts{TowerLab::Count, FacilityLab::Count, ChemicalLab::Count,
                                                   SpecialLab::Count};

// With an initial 5, a step of 2 and level 3 the value is 11. A percentage upgrade gives 11 for
// text and 0.11 for the game.
float ValueAt(const LabUpgradeInfo& info, int level, bool forText)
{
    const float factor = info.percentage && !forText ? kPercent : 1.0f;
    return factor * (info.initAbility + info.increaseAbility * static_cast<float>(level));
}

/// The least and the most that an upgrade can be worth to the game.
struct ValueRange {
    float least, most;
};

ValueRange RangeOf(const LabUpgradeInfo& info)
{
    // The value is linear in the level, so its extremes lie at the first and last levels. The step
    // may be negative: 60 with a step of -5 and four levels runs down to 40, hence the min and
    // max.
    const float first = ValueAt(info, 0, false), last = ValueAt(info, info.maxLevel, false);
    return {std::min(first, last), std::max(first, last)};
}

// A whole start and a whole step keep each level whole. Percentages are ruled out because they are
// scaled by 0.01.
bool IsAlwaysWhole(const LabUpgradeInfo& info)
{
    return !info.percentage && std::trunc(info.initAbility) == info.initAbility &&
           std::trunc(info.increaseAbility) == info.increaseAbility;
}

} // namespace

QW_DESCRIBE_RECORD(LabManager::LabUpgradeSlotRef)
{
    QW_FIELDS(upgradeInfo, upgradeImage, upgradeLevel, upgradeTitleText, upgradeDescText, nextValueText, priceInfoGB,
              upgradeResouceImage, upgradePriceText, upgradeButton, upgradeButtonImage, upgradeButtonText);
}

QW_DESCRIBE_RECORD(LabManager::LabContentRef)
{
    QW_FIELDS(desc, contentButtonImage, contentButtonText, page, labUpgradeSlotRef);
}

QW_DESCRIBE(LabManager)
{
    QW_FIELDS(labContentRef);
    QW_OPERATIONS(CalculateLabAbility, CalculatePrice);
    DescribePanel(type);
}

void LabManager::Validate() const
{
    // The number of slots must match the slot enumerations, because the range checks below look
    // upgrades up by those values.
    ValidateRows("labContentRef", labContentRef, [](const LabContentRef& content, int category) {
        Expect(std::ssize(content.labUpgradeSlotRef) == kSlotCounts[category],
               fmt::format("{} upgrades", kSlotCounts[category]));
        // The player's levels are found by the same slot index, so both lists need equal lengths.
        Expect(FindComponent<DataManager>().labUpgradeDataInfo[category].level.size() ==
                   content.labUpgradeSlotRef.size(),
               "a level in the player record for each upgrade");
        ValidateRows("labUpgradeSlotRef", content.labUpgradeSlotRef, [](const LabUpgradeSlotRef& slot, int) {
            const LabUpgradeInfo& info = slot.upgradeInfo;
            Expect(info.maxLevel > 0, "a maxLevel above 0");
            Expect(info.resourceType != ResourceType::Diamond, "a price in gold, crystal or rubies");
            Expect(info.initPrice >= 0 && info.increasePrice >= 0, "a price that is never negative");
        });
    });

    // The slot's enumeration type selects the category, so the checks below name just the slot.
    const auto info = [this](auto slot) -> const LabUpgradeInfo& { return InfoOf(LabCategoryOf(slot), slot); };
    const auto range = [&](auto slot) { return RangeOf(info(slot)); };

    // These two defences are judged by their sum: 0.60 and 0.35 pass, while 0.60 and 0.40 reach 1
    // and fail.
    Expect(range(TowerLab::CastleDefence).most + range(SpecialLab::CastleDefence).most < 1,
           "a wall defence that stays below 100%");
    // Unlike the wall defences, each of these is compared with the limit by itself.
    for (const ValueRange share : {range(TowerLab::BarricadeDefence), range(TowerLab::ShieldDefence),
                                   range(SpecialLab::CastleDodge), range(FacilityLab::ElectricFieldSlow)})
        Expect(share.most < 1, "defences, dodging and slowing that stay below 100%");
    // The least value is tested because an upgrade may shorten its period; for such a one, the
    // highest level is the critical one.
    for (const ValueRange period :
         {range(TowerLab::ShieldRebuildTime), range(FacilityLab::AutoBarricades), range(ChemicalLab::ColonyPeriod),
          range(ChemicalLab::SkeletonInterval), range(SpecialLab::BlackHoles)})
        Expect(period.least >= 1, "periods of at least a second");
    // The lower bound is exclusive and the upper one inclusive: a range from -0.5 to 0 passes, one
    // that reaches -1 does not.
    for (const ValueRange weakening : {range(SpecialLab::MapEnemyHP), range(SpecialLab::MapEnemyDamage)})
        Expect(weakening.least > -1 && weakening.most <= 0, "enemy weakenings above -100% and at most 0");
    Expect(IsAlwaysWhole(info(ChemicalLab::MaxMana)) && range(ChemicalLab::MaxMana).least >= 1,
           "a mana maximum that is a whole number above 0");
    // The tray's object count is the ceiling: ten mana objects allow a maximum of 10 at the
    // highest level.
    Expect(range(ChemicalLab::MaxMana).most <= static_cast<float>(FindComponent<GameManager>().manaObjects.size()),
           "a mana maximum that the mana tray can show");
    Expect(IsAlwaysWhole(info(ChemicalLab::ColonyPeriod)), "a colony period in whole seconds");
    for (const SpecialLab::Slot slot : {SpecialLab::AutoAim, SpecialLab::DoubleSpeed})
        Expect(info(slot).resourceType == ResourceType::Ruby, "auto-aim and double speed to cost rubies");
}

void LabManager::OnCreate()
{
    gameManager = &FindComponent<GameManager>();
    mainManager = &FindComponent<MainManager>();
}

// Works on the record passed in, not on the current player's data, and reports whether any level
// was lowered. Level 12 with a maximum of 10 becomes 10 and gives true; lower levels stay as they
// are.
bool LabManager::ClampLevels(PlayerRecord& record) const
{
    bool changed = false;
    for (int category = 0; category < LabCategory::Count; ++category) {
        std::vector<int>& levels = record.labUpgradeDataInfo[category].level;
        for (int slot = 0; slot < std::ssize(levels); ++slot) {
            const int maxLevel = InfoOf(category, slot).maxLevel;
            // Must come before the clamp, after which the comparison would be false for each slot.
            changed |= levels[slot] > maxLevel;
            levels[slot] = std::min(levels[slot], maxLevel);
        }
    }
    return changed;
}

float LabManager::CalculateLabAbility(int contentIndex, int slotIndex, bool forText) const
{
    // Uses the current player's level; indexes outside the table throw in InfoOf or LevelOf.
    return ValueAt(InfoOf(contentIndex, slotIndex), LevelOf(contentIndex, slotIndex), forText);
}

float LabManager::CalculatePrice(int calculateType, float initPrice, float increasePrice, int level)
{
    // The level is the one already reached: from 100 with a step of 50, level 0 costs 100 and
    // level 3 costs 250. A calculateType other than 0 gives a price of 0.
    return calculateType == kLinearPrice ? initPrice + increasePrice * static_cast<float>(level) : 0.0f;
}

const LabUpgradeInfo& LabManager::InfoOf(int contentIndex, int slotIndex) const
{
    return labContentRef.at(contentIndex).labUpgradeSlotRef.at(slotIndex).upgradeInfo;
}

// Returns a reference into the player's data, so a caller can raise the level through it.
int& LabManager::LevelOf(int contentIndex, int slotIndex)
{
    return DataManager::Instance().labUpgradeDataInfo.at(contentIndex).level.at(slotIndex);
}

} // namespace qw
