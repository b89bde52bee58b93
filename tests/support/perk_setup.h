#pragma once

#include "battle/player_arrow_info.h"
#include "tables/perk_ids.h"
#include "tables/perk_info_manager.h"

namespace qw {

/// Makes this the archer's only perk, and returns its amount.
inline float GiveOnlyPerk(PlayerArrowInfo& archer, PerkId perk, int level = 0)
{
    const int type = static_cast<int>(perk) / kPerksPerType;
    const int id = static_cast<int>(perk) % kPerksPerType;
    archer.arrowPerk = archer.superPerk = archer.runePerk = Perk::None();
    archer.arrowPerk.perkID[type] = id;
    archer.arrowPerk.perkLevel[type] = level;
    return PerkInfoManager::instance->ReturnFinalPerkAbilityAmount(type, id, level, false);
}

} // namespace qw
