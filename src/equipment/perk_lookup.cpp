/*
 * Joins perks stored on arrows and runestones with their table rows, so that callers get type,
 * level and text source in one HeldPerk.
 */
#include "equipment/perk_lookup.h"

#include "core/data_manager.h"
#include "tables/perk_info_manager.h"
#include "tables/translation.h"
#include "tables/ui_reference.h"

namespace qw {

std::string HeldPerk::Title() const
{
    return Tr(info->title);
}

Color HeldPerk::TypeColor() const
{
    return UIReference::instance->perk_color.at(type);
}

HeldPerk PerkOf(const Perk& perks, int type)
{
    // The result points at the table's row and holds no copy of it.
    return {type, perks.perkLevel.at(type), &PerkInfoManager::instance->Info(type, perks.perkID.at(type))};
}

HeldPerk PerkOf(const CurrentRuneInfo& rune)
{
    return PerkOf(rune.currentPerk, rune.currentRuneType);
}

const CurrentRuneInfo* SocketedRune(int arrowDataIndex, int runeType)
{
    const DataManager& data = DataManager::Instance();
    const int rune = data.currentArrowInfo.at(arrowDataIndex).currentEquippedRuneIndexFromDataManager.at(runeType);
    // A negative index marks an empty socket; otherwise the pointer leads to the record itself.
    return rune < 0 ? nullptr : &data.currentRuneInfo.at(rune);
}

} // namespace qw
