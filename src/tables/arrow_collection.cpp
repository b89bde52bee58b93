/*
 * Keeps the player's owned arrows in order, along with the links that point at them. Archer
 * positions and runestones refer to an arrow by its index in `currentArrowInfo`, so code that
 * moves arrows has to rebuild both links afterwards, as sorting does. Adding fills a free slot and
 * then applies the super-level gifts, removing empties a slot, and clamping fits arrows to the
 * tables.
 */
#include "core/data_manager.h"
#include "lobby/main_manager.h"
#include "tables/arrow_info_manager.h"
#include "tables/translation.h"

#include <algorithm>
#include <tuple>

namespace qw {

bool ArrowInfoManager::AddNewArrow(int arrowID, int initLevel, float initExp, int initSkillLevel, int initSuperLevel)
{
    DataManager& data = DataManager::Instance();
    // The first free slot, which may be a hole left by `RemoveArrow`. The count has a limit of its
    // own, so a free slot alone is not enough.
    const auto slot = std::ranges::find(data.currentArrowInfo, false, &CurrentArrowInfo::haveArrow);
    if (data.currentHaveArrowCount >= data.maxHaveArrowCount || slot == data.currentArrowInfo.end()) {
        FindComponent<MainManager>().OpenCommonAlertPopup(Tr(GeneralText::ArrowsFullTitle),
                                                          Tr(GeneralText::ArrowsFull));
        return false;
    }

    // `at` throws for an unknown id before the slot is touched, so a failed add leaves the record
    // as it was.
    const ArrowInfo& info = arrowInfo.at(arrowID);
    *slot = {.haveArrow = true,
             .currentArrowID = arrowID,
             .currentTier = info.basicTier,
             .currentArrowPerk = info.arrowPerk,
             .currentSuperPerk = info.superPerk,
             .currentLevel = initLevel,
             .currentExp = initExp,
             .currentSkillLevel = initSkillLevel,
             .currentSuperLevel = initSuperLevel};
    const int dataIndex = static_cast<int>(slot - data.currentArrowInfo.begin());
    // Both calls read the super level from the slot, so it must be filled first. The second adds
    // to the perk levels just copied from the table: super level 6 gives two basic levels.
    SetUnlockSuperLevelPerk(dataIndex);
    InitPerkLevelBySuperLevel(dataIndex);
    ++data.currentHaveArrowCount;
    return true;
}

void ArrowInfoManager::RemoveArrow(int dataIndex)
{
    DataManager& data = DataManager::Instance();
    if (dataIndex < 0 || dataIndex >= std::ssize(data.currentArrowInfo) || !data.currentArrowInfo[dataIndex].haveArrow)
        return;

    CurrentArrowInfo& arrow = data.currentArrowInfo[dataIndex];
    // Has to come before the reset below, which overwrites the sockets that name the runestones.
    for (const int socket : arrow.currentEquippedRuneIndexFromDataManager)
        if (socket >= 0)
            data.currentRuneInfo[socket].connectedArrowDataIndex = kNone;
    arrow = {};
    --data.currentHaveArrowCount;
}

void ArrowInfoManager::SortingCurrentArrowInfoData()
{
    // Stable, so arrows equal in tier, level and id keep their order.
    std::ranges::stable_sort(DataManager::Instance().currentArrowInfo, [](const auto& a, const auto& b) {
        return CompareCurrentArrowInfoDataWithTier(a, b) < 0;
    });
    ResetArrowEquippedPositionIndex();
    ResetEquippedRuneIndex();
}

void ArrowInfoManager::ResetArrowEquippedPositionIndex()
{
    DataManager& data = DataManager::Instance();
    // Cleared first, or a position whose arrow is gone would keep an old index.
    data.currentArrowEquippedPosition.fill(kNone);
    for (int arrow = 0; arrow < std::ssize(data.currentArrowInfo); ++arrow)
        if (const int position = data.currentArrowInfo[arrow].currentEquippedPositionIndex; position >= 0)
            data.currentArrowEquippedPosition[position] = arrow;
}

void ArrowInfoManager::ResetEquippedRuneIndex()
{
    DataManager& data = DataManager::Instance();
    for (CurrentRuneInfo& rune : data.currentRuneInfo)
        rune.connectedArrowDataIndex = kNone;
    for (int arrow = 0; arrow < std::ssize(data.currentArrowInfo); ++arrow)
        for (const int socket : data.currentArrowInfo[arrow].currentEquippedRuneIndexFromDataManager)
            if (socket >= 0)
                data.currentRuneInfo[socket].connectedArrowDataIndex = arrow;
}

bool ArrowInfoManager::ClampLevels(std::span<CurrentArrowInfo> arrows) const
{
    bool changed = false;
    for (CurrentArrowInfo& arrow : arrows) {
        if (!arrow.haveArrow)
            continue;
        const CurrentArrowInfo loaded = arrow;
        arrow.currentLevel = std::min(arrow.currentLevel, arrowExpInfo[arrow.currentTier].arrowMaxLevel);
        for (int type = 0; type < kPerkTypeCount; ++type) {
            // The super level's gifts are the floor, and the levels from books come on top. At
            // super level 8 with five book rows, a basic perk level must lie from 2 to 7.
            const int gifted = ReturnPerkLevelUpCountBySuperLevelBonus(type, arrow.currentSuperLevel);
            const int highest = gifted + static_cast<int>(arrowPerkBookInfo[type].needBookCount.size());
            for (Perk* perk : {&arrow.currentArrowPerk, &arrow.currentSuperPerk})
                perk->perkLevel[type] = std::clamp(perk->perkLevel[type], gifted, highest);
        }
        changed |= arrow != loaded;
    }
    return changed;
}

int ArrowInfoManager::CompareCurrentArrowInfoDataWithTier(const CurrentArrowInfo& c1, const CurrentArrowInfo& c2)
{
    const auto rank = [](const CurrentArrowInfo& arrow) {
        return std::tuple(arrow.currentTier, arrow.currentLevel, arrow.currentArrowID);
    };
    // Gives -1 when `c1` ranks higher: tier 3 against tier 2 is 0 - 1, whatever the levels are.
    return (rank(c1) < rank(c2)) - (rank(c2) < rank(c1));
}

} // namespace qw
