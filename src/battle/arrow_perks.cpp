#include "battle/arrow_controller.h"
#include "battle/game_manager.h"
#include "tables/perk_info_manager.h"

namespace qw {
namespace {

/// Perks that would have an arrow made by a perk make arrows in its turn.
bool MakesMoreArrows(int perkType, int perkID)
{
    return (perkType == PerkType::Unique && (perkID == 4 || perkID == 5 || perkID == 6)) ||
           (perkType == PerkType::Ultimate && (perkID == 3 || perkID == 6));
}

/// Type by type: the arrow's own perk, its super perk, its runestone's. One that is barred ends its type.
template <class IsBarred>
void ApplyPerks(ArrowController& arrow, const PlayerArrowInfo& archer, int positionIndex, IsBarred isBarred)
{
    for (int type = 0; type < kPerkTypeCount; ++type) {
        for (const Perk* perk : {&archer.arrowPerk, &archer.superPerk, &archer.runePerk}) {
            const int id = perk->perkID[type];
            if (isBarred(type, id))
                break;
            if (id >= 0)
                arrow.ApplyPerk(type, id, perk->perkLevel[type], positionIndex);
        }
    }
}

} // namespace

void GameManager::ApplyPerkToArrow(ArrowController& arrow, int positionIndex)
{
    ApplyPerks(arrow, playerArrowInfo[positionIndex], positionIndex, [](int, int) { return false; });
}

void GameManager::ApplyPerkToArrowExceptItselfPerk(ArrowController& arrow, int positionIndex)
{
    ApplyPerks(arrow, playerArrowInfo[positionIndex], positionIndex, MakesMoreArrows);
}

void ArrowController::ApplyPerk(int perkType, int perkID, int perkLevel, int /*positionIndex*/)
{
    appliedPerk[perkType].appliedPerkID[perkID] = {
        .applied = true,
        .amount = PerkInfoManager::instance->ReturnFinalPerkAbilityAmount(perkType, perkID, perkLevel, false)};
}

} // namespace qw
