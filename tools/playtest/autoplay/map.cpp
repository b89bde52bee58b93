/*
 * Finds the places on the portal's maps, opens them, and offers upgrades of gold colonies.
 * OpenPlaces gives the list from which AddColonyOffers picks; the offers' functions use ShowPlace
 * to bring up the popup and then touch its button. The places are passed as pointers to the
 * portal's own objects, so these must stay alive while a list or an offer is in use.
 */
#include "playtest/autoplay/map.h"

#include "core/data_manager.h"
#include "facilities/portal_manager.h"
#include "facilities/portal_stage.h"
#include "platform/ui/button.h"
#include "playtest/autoplay/hands.h"
#include "playtest/autoplay/offer.h"
#include "playtest/values.h"
#include "tables/stage_info_manager.h"

namespace qw {
namespace {

/// The worth of as much gold a day as the current stage pays.
constexpr float kIncomeWorth = 0.012f;
constexpr float kHoursPerDay = 24;

} // namespace

std::vector<const PortalStage*> OpenPlaces()
{
    const auto& portal = FindComponent<PortalManager>();
    const auto& learnt = DataManager::Instance().tutorialComplete;
    std::vector<const PortalStage*> places;
    // Both the map's door and the lesson of the single map must be open, so dungeons stay out
    // until their own lesson is learnt.
    const auto add = [&](const auto& map, int lesson) {
        if (Hands::IsOpen(Hands::Screen::Map) && learnt[lesson])
            places.insert(places.end(), map.begin(), map.end());
    };
    add(portal.worldMap_PortalStages, Lesson::WorldMap);
    add(portal.dungeonMap_PortalStages, Lesson::Dungeons);
    add(portal.hellTowerMap_PortalStages, Lesson::HellTower);
    return places;
}

void ShowPlace(Hands& hands, const PortalStage& place)
{
    hands.Visit(Hands::Screen::Map);
    // Visit does nothing if the map is already open, so the popup of the place before may still be
    // there.
    if (FindShown("StageInfo/Close"))
        hands.Tap("StageInfo/Close");
    // An inactive place lies on another tab. Types other than World and Dungeon lead to the
    // tower's tab.
    if (!place.IsActive())
        hands.Tap(place.stageType == StageType::World     ? "WorldMapTab"
                  : place.stageType == StageType::Dungeon ? "DungeonTab"
                                                          : "HellTowerTab");
    hands.Tap(place.StageMainButton->Object());
}

// Only gold colonies: they pay for themselves in their own coin, which makes them easy to judge.
void AddColonyOffers(Offers& offers)
{
    const float stageGold = StageInfoManager::CalculateRewardGoldByStageLevel(DataManager::Instance().currentStage);
    for (const PortalStage* place : OpenPlaces()) {
        if (!place->colony || place->colonyRewardResourceType != ColonyRewardResourceType::Gold || !place->IsCleared())
            continue;
        const int level = place->ColonyLevel();
        if (level >= place->maxColonyLevel)
            continue;
        // The gain is what the next level adds: 10 gold more an hour is 240 a day, and if a stage
        // pays 480, the worth is 0.012 * 240 / 480 = 0.006.
        const float hourlyGain = PortalManager::CalculateColonyRewardAmountPerHour(*place, level + 1) -
                                 PortalManager::CalculateColonyRewardAmountPerHour(*place, level);
        offers.push_back({.name = "a colony's level",
                          .worth = kIncomeWorth * hourlyGain * kHoursPerDay / stageGold,
                          .price = PortalManager::CalculateColonyUpgradePrice(*place, level),
                          .buy = [place](Hands& hands) {
                              ShowPlace(hands, *place);
                              hands.Tap("StageInfo/Action");
                          }});
    }
}

} // namespace qw
