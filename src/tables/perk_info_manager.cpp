/*
 * Describes and checks the perk table, and computes the strength and levels of perks. An arrow's
 * runestones are first merged into one Perk, whose levels can be summed with those of two others,
 * and a level then gives an amount. That amount also depends on the balance ratio of
 * StageInfoManager, whose instance must be set before it is asked for.
 */
#include "tables/perk_info_manager.h"

#include "core/data_manager.h"
#include "platform/content/describe.h"
#include "tables/stage_info_manager.h"
#include "tables/validation.h"

namespace qw {

QW_DESCRIBE_RECORD(PerkInfo)
{
    QW_FIELDS(desc, perkType, perkID, defaultSprite, runeSprite, title, explanation, percentage, basicAbilityAmount,
              addAbilityAmount);
}

QW_DESCRIBE_RECORD(PerkInfoManager::PerkInfoSet)
{
    QW_FIELDS(perkInfo);
}

QW_DESCRIBE(PerkInfoManager)
{
    QW_FIELDS(defaultPerk, perkInfoSet);
    QW_STATE(perkTypeCount, perkCategoryCount, tierCount);
    QW_OPERATIONS(ReturnFinalPerkAbilityAmount);
}

void PerkInfoManager::Validate() const
{
    ValidateRows("perkInfoSet", perkInfoSet, [](const PerkInfoSet& set, int type) {
        ValidateRows("perkInfo", set.perkInfo, [type](const PerkInfo& perk, int id) {
            // Lookups use type and id as plain indexes, so a row out of place would give another
            // perk's data.
            Expect(perk.perkType == type && perk.perkID == id, "the type and id of its place in the table");
            Expect(perk.defaultSprite && perk.runeSprite && perk.title && perk.explanation,
                   "two sprites, a title and an explanation");
        });
    });
}

float PerkInfoManager::ReturnFinalPerkAbilityAmount(int perkType, int perkID, int perkLevel, bool forText) const
{
    const PerkInfo& perk = perkInfoSet.at(perkType).perkInfo.at(perkID);
    // With a basic amount of 5, 2 added per level and a ratio of 1, level 3 gives 11 for text, but
    // 0.11 for calculation if the perk is a percentage.
    const float unit = perk.percentage && !forText ? 0.01f : 1.0f;
    return unit * (perk.basicAbilityAmount + perk.addAbilityAmount * perkLevel) *
           StageInfoManager::instance->perkAbilityBalanceRatio;
}

Perk PerkInfoManager::ReturnMergedRunePerkInfo(int currentArrowInfoDataIndex)
{
    const DataManager& data = DataManager::Instance();
    const auto& sockets = data.currentArrowInfo[currentArrowInfoDataIndex].currentEquippedRuneIndexFromDataManager;
    Perk merged = Perk::None();
    for (int type = 0; type < kPerkTypeCount; ++type) {
        // A negative index marks an empty socket; that type stays without a perk in the result.
        if (sockets[type] < 0)
            continue;
        const Perk& perk = data.currentRuneInfo[sockets[type]].currentPerk;
        // Sockets are ordered by perk type, so just the entry of the socket's own type is taken
        // from its runestone.
        if (perk.perkID[type] >= 0) {
            merged.perkID[type] = perk.perkID[type];
            merged.perkLevel[type] = perk.perkLevel[type];
        }
    }
    return merged;
}

int PerkInfoManager::ReturnArrowSumOfPerkLevel(const Perk& arrowPerk, const Perk& superPerk, const Perk& runePerk,
                                               int perkType, int perkID)
{
    const auto levelIn = [&](const Perk& perk) {
        // A holder with a different perk of this type adds nothing: levels 2 and 3 of the wanted
        // perk and 4 of another make 5.
        return perk.perkID[perkType] == perkID ? perk.perkLevel[perkType] : 0;
    };
    return levelIn(arrowPerk) + levelIn(superPerk) + levelIn(runePerk);
}

} // namespace qw
