/*
 * Puts the best spare runestones into the team's sockets and offers to forge better ones.
 * SetRunestones fills the sockets arrow by arrow. AddRuneOffers looks for enough spare stones of
 * one type and tier, and its offers call Forge, which ends with SetRunestones so that the result
 * can find its place. Stones are known by their index in currentRuneInfo, which also names their
 * buttons, so the spares are looked up again after taps that may change them.
 */
#include "core/data_manager.h"
#include "equipment/perk_lookup.h"
#include "equipment/team_equip/team_equip_manager.h"
#include "playtest/autoplay/hands.h"
#include "playtest/autoplay/offer.h"
#include "playtest/autoplay/team.h"
#include "tables/arrow_info_manager.h"
#include "tables/runestone_info_manager.h"

#include <fmt/format.h>

namespace qw {
namespace {

/// What a tier more on one runestone adds to its arrow.
constexpr float kTierGain = 0.08f;

bool IsSpare(const CurrentRuneInfo& rune, int type)
{
    return rune.haveRune && rune.currentRuneType == type && rune.connectedArrowDataIndex == kNone;
}

std::vector<int> SpareRunes(int type, int tier)
{
    const auto& runes = DataManager::Instance().currentRuneInfo;
    std::vector<int> spares;
    for (int index = 0; index < std::ssize(runes); ++index)
        if (IsSpare(runes[index], type) && runes[index].currentTier == tier)
            spares.push_back(index);
    return spares;
}

int SocketedTier(int arrow, int type)
{
    const CurrentRuneInfo* rune = SocketedRune(arrow, type);
    return rune ? rune->currentTier : kNone;
}

bool HasSocket(int arrow, int type)
{
    const int tier = DataManager::Instance().currentArrowInfo[arrow].currentTier;
    return ArrowInfoManager::instance->arrowRuneEquipableByTier[tier].runeEquipable[type];
}

// Starts from the lobby, as the storage slides over the arrows and stays there.
void OpenSocket(Hands& hands, int arrow, int type)
{
    // Visit(Armory) alone would return at once if the armory were already open.
    hands.Visit(Hands::Screen::Lobby);
    hands.Visit(Hands::Screen::Armory);
    const float slide = FindComponent<TeamEquipManager>().RuneStoragePanelMoveAnimationDuration;
    // Waits out the panel's movement, so that taps do not chase a moving button.
    hands.Pause(slide);
    hands.Tap(fmt::format("ArrowInventory/Arrow{}", arrow));
    hands.Tap(fmt::format("Socket{}/{}", type, SocketedRune(arrow, type) ? "Stone" : "Empty"));
    hands.Pause(slide);
}

void SetBestRune(Hands& hands, int arrow, int type)
{
    // From the highest tier down to one above the socketed stone's, so an equal one is not swapped
    // in. An empty socket gives kNone, which has to be below 0 for tier 0 to be tried.
    for (int tier = kTierCount - 1; tier > SocketedTier(arrow, type); --tier) {
        if (SpareRunes(type, tier).empty())
            continue;
        OpenSocket(hands, arrow, type);
        if (SocketedRune(arrow, type))
            hands.Tap("SocketedRunePopup/EquipRune");
        hands.Tap(fmt::format("Rune{}", SpareRunes(type, tier).front()));
        hands.Tap("StoredRunePopup/EquipRune");
        hands.Visit(Hands::Screen::Lobby);
        return;
    }
}

// The main runestone is the arrow's own if it is of that tier, and otherwise a spare one.
void Forge(Hands& hands, int arrow, int type, int tier)
{
    OpenSocket(hands, arrow, type);
    const bool isSocketed = SocketedTier(arrow, type) == tier;
    if (isSocketed) {
        hands.Tap("SocketedRunePopup/UpgradeRune");
    } else {
        // The main stone comes from the back of the list and the parts from its front, so they
        // differ as long as there is one spare more than part slots. AddRuneOffers asks for that.
        hands.Tap(fmt::format("Rune{}", SpareRunes(type, tier).back()));
        hands.Tap("StoredRunePopup/UpgradeRune");
    }
    const std::vector<int> spares = SpareRunes(type, tier);
    for (const int part : std::span(spares).first(TeamEquipManager::kPartSlotCount)) {
        hands.Tap(fmt::format("RuneForge/Rune{}", part));
        hands.Tap("SelectRune");
    }
    hands.Tap("RuneForge/UpgradeButton");
    hands.Visit(Hands::Screen::Lobby);
    SetRunestones(hands);
}

} // namespace

void SetRunestones(Hands& hands)
{
    // Earlier arrows of the team get the first pick of the spares.
    for (const int arrow : TeamArrows())
        for (int type = 0; type < kPerkTypeCount; ++type)
            if (HasSocket(arrow, type))
                SetBestRune(hands, arrow, type);
}

// The weakest socketed runestone of each type is raised, or else spare ones towards its tier.
void AddRuneOffers(Offers& offers)
{
    for (int type = 0; type < kPerkTypeCount; ++type) {
        std::vector<int> arrows = TeamArrows();
        std::erase_if(arrows, [&](int arrow) { return !SocketedRune(arrow, type); });
        if (arrows.empty())
            continue;
        const int arrow = std::ranges::min(arrows, {}, [&](int each) { return SocketedTier(each, type); });
        const int weakest = SocketedTier(arrow, type);
        for (int tier = 0; tier <= weakest && tier + 1 < kTierCount; ++tier) {
            // Below the weakest tier the main stone is a spare too, so one more is needed: the
            // comparison adds 1.
            if (std::ssize(SpareRunes(type, tier)) < TeamEquipManager::kPartSlotCount + (tier < weakest))
                continue;
            // The worth falls with the distance to the weakest tier: it is whole at that tier, a
            // quarter one below and a seventh two below.
            offers.push_back(
                {.name = "a runestone's upgrade",
                 .worth = ShareOfTeam(arrow) * kTierGain / static_cast<float>(1 + 3 * (weakest - tier)),
                 .price = RunestoneInfoManager::instance->runeUpgradePriceInfo[type].upgradeTierPrice[tier],
                 .buy = [=](Hands& hands) { Forge(hands, arrow, type, tier); }});
        }
    }
}

} // namespace qw
