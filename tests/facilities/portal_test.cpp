/*
 * Takes the player through the portal's three maps by tap scripts: paying for a stage, fighting it
 * and coming back, opening the maps, buying colony levels and marking floors as cleared. The
 * scripts do the acting and some of the checks, while components found in the scene supply the
 * rest. Stage levels, colony yields and balances are set directly beforehand, so that limits are
 * met exactly.
 */
#include "core/data_manager.h"
#include "enemies/enemy_spawner.h"
#include "facilities/portal_manager.h"
#include "facilities/portal_stage.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "support/game_test.h"

namespace qw {
namespace {

using Portal = GameTest;

// Each case walks a whole round and ends where PortalButton can be tapped again. With a balance of
// 0 the battle must not start; with 9 it must, and the balance must drop.
TEST_F(Portal, EachKindOfStageTakesItsOwnFeeAndLeadsBackToItsMap)
{
    struct Case {
        const char *tab, *place, *fee;
        StageType type;
    };
    DataManager::Instance().currentStage = 40;
    // Naming Case on the first entry fixes the element type for the bare braces after it.
    for (const auto& [tab, place, fee, type] : {
             Case{"DungeonTab", "Dungeon0", "currentSlimeKey", StageType::Dungeon},
             {"DungeonTab", "Dungeon6", "currentDungeonKey", StageType::Dungeon},
             {"DungeonTab", "Dungeon18", "currentSkeletonKey", StageType::Dungeon},
             {"HellTowerTab", "Floor0", "currentSkeletonKey", StageType::HellTower},
             {"HellTowerTab", "EndlessTower", "currentEnergy", StageType::EndlessTower},
         }) {
        Play(fmt::format(R"(tap PortalButton
                            tap {0}
                            wait 1.1
                            tap {1}
                            wait 0.5
                            set DataManager.{2} 0
                            tap StageInfo/Action
                            expect GameManager.battleState == false
                            wait 2.5
                            set DataManager.{2} 9
                            tap StageInfo/Action
                            expect GameManager.battleState == true
                            expect DataManager.{2} < 9
                            until shown:ResultBackButton == true
                            wait 1
                            tap ResultBackButton
                            wait 1.5
                            tap PortalFrame/Back
                            wait 1.5)",
                         tab, place, fee));
        EXPECT_EQ(FindComponent<EnemySpawner>().currentStageType, type);
    }
}

TEST_F(Portal, EachMapScrollsInItsOwnAreaBesideTheMapTabs)
{
    const char* tabs[] = {"WorldMapTab", "DungeonTab", "HellTowerTab"};
    const char* maps[] = {"WorldMap", "DungeonMap", "HellTowerMap"};
    Play("tap PortalButton\nwait 1.1");
    for (int map = 0; map < 3; ++map) {
        Play(fmt::format("tap {}\nwait 1.1", tabs[map]));
        // The rectangle is measured after the tap has opened its map, and is compared with all
        // three tabs, not just the one tapped.
        const Rect view = ObjectAt(fmt::format("{}/Viewport", maps[map])).WorldRect();
        for (const char* tab : tabs)
            EXPECT_FALSE(view.Overlaps(ObjectAt(tab).WorldRect())) << maps[map] << " runs under " << tab;
    }
}

TEST_F(Portal, EachStripOpensOnWholePicturesBesideTheMapTabs)
{
    Play("tap PortalButton\nwait 1.1");
    for (const auto& [tab, map] : {std::pair{"WorldMapTab", "WorldMap"}, {"DungeonTab", "DungeonMap"}}) {
        Play(fmt::format("tap {}\nwait 1.1", tab));
        const float start = ObjectAt(fmt::format("{}/Viewport", map)).WorldRect().min.x;
        for (const Image* picture : ObjectAt(fmt::format("{}/Land", map)).GetAllInChildren<Image>()) {
            const SceneObject& object = picture->Object();
            // Pictures that are switched off are skipped. The 0.001 leaves room for rounding in
            // the world positions.
            if (object.IsActive()) {
                EXPECT_GE(object.WorldRect().min.x, start - 0.001f)
                    << object.Path() << " is cut at the left of the view";
            }
        }
    }
}

// The levels are set before the portal opens. Level 50 is the last that opens for this player, 51
// stays shut, and the endless tower, last in the hell tower list, opens even at 999.
TEST_F(Portal, AStageOpensFiftyLevelsAheadAndTheEndlessTowerAlways)
{
    PortalManager& portal = FindComponent<PortalManager>();
    portal.worldMap_PortalStages[0]->stageLevel = 50;
    portal.worldMap_PortalStages[1]->stageLevel = 51;
    portal.hellTowerMap_PortalStages.back()->stageLevel = 999;
    Play("tap PortalButton\ntap HellTowerTab");
    EXPECT_TRUE(portal.worldMap_PortalStages[0]->StageMainButton->interactable);
    EXPECT_FALSE(portal.worldMap_PortalStages[1]->StageMainButton->interactable);
    EXPECT_TRUE(portal.hellTowerMap_PortalStages.back()->StageMainButton->interactable);
}

TEST_F(Portal, EachKindOfColonyIsPaidForInItsOwnCurrency)
{
    using enum ColonyRewardResourceType;
    DataManager& data = DataManager::Instance();
    PortalStage& stage = *FindComponent<PortalManager>().worldMap_PortalStages[0];
    data.portalWorldStageCleared[0] = true;
    Play("tap PortalButton\ntap World0\nwait 1");

    struct Case {
        ColonyRewardResourceType produce;
        float perHour;
        int level;
        float* wallet;
        float price;
    };
    // At level 0 the crystal prices are 24 times the hourly yield: 0.6875 gives 16.5, charged as
    // 16, and 0.5625 gives 13.5, charged as 14. An energy colony is paid for in gold.
    for (const auto& [produce, perHour, level, wallet, price] : {
             Case{Gold, 240, 1, &data.currentGold, 4800},
             {Energy, 2, 3, &data.currentGold, 2000},
             // 16.5 and 13.5 go to their even neighbours.
             {Crystal, 0.6875f, 0, &data.currentCrystal, 16},
             {Crystal, 0.5625f, 0, &data.currentCrystal, 14},
             {Ruby, 0.25f, 3, &data.currentRuby, 36},
         }) {
        SCOPED_TRACE(price);
        // Yield and level change while the stage window stays open, so the tap has to work out the
        // price afresh.
        stage.colonyRewardResourceType = produce;
        stage.colonyRewardAmountPerHour = perHour;
        data.worldColonyLevel[0] = level;
        *wallet = price - 1;
        // One short of the price must raise the alert and leave the level alone; the 1 added below
        // makes the balance exact, and the purchase empties it.
        Play("tap StageInfo/Action\nexpect MainManager.alertPopupOpen == true\nwait 2.5");
        EXPECT_EQ(data.worldColonyLevel[0], level);
        *wallet += 1;
        Play("tap StageInfo/Action");
        EXPECT_EQ(data.worldColonyLevel[0], level + 1);
        EXPECT_EQ(*wallet, 0);
    }
}

TEST_F(Portal, AColonyStopsAtItsHighestLevelAlsoInALoadedRecord)
{
    Play(R"(set DataManager.portalWorldStageCleared[0] true
            set DataManager.worldColonyLevel[0] 19
            set DataManager.currentGold 9000000
            tap PortalButton
            tap World0
            wait 1)");
    const PortalManager& portal = FindComponent<PortalManager>();
    // A reference to the image's own colour, so the later check sees the change without another
    // lookup. Rising from level 19 to 20 turns the flag from white to gold.
    const Color& flag = portal.worldMap_PortalStages[0]->clearedGB->Require<Image>().color;
    EXPECT_EQ(flag, Color::White()) << "one level below the top";
    Play("tap StageInfo/Action\nexpect text:StageInfo/Action/Label == MAX");
    EXPECT_FALSE(portal.stageInfoButton->interactable);
    EXPECT_LT(flag.b, 0.1f) << "a golden flag";

    // The 500 goes through the record and must come back as 20.
    Play(R"(set DataManager.worldColonyLevel[0] 500
            restart
            lobby
            expect DataManager.worldColonyLevel[0] == 20)");
}

// Floor 8 is won but not marked as cleared, while floor 9 is. The endless tower, won at level 50,
// then shows 55.
TEST_F(Portal, AWinClearsOnlyTheUpperFloorsAndRaisesTheEndlessTower)
{
    const auto& floors = FindComponent<PortalManager>().hellTowerMap_PortalStages;
    for (const char* stage : {"HellTower 8 100", "HellTower 9 100", "EndlessTower 0 50"})
        Play(fmt::format(R"(call MainManager.StartStage {}
                            wait 2
                            call GameManager.Win
                            wait 3
                            tap ResultBackButton
                            wait 1.5)",
                         stage));
    EXPECT_FALSE(floors[8]->cleared);
    EXPECT_TRUE(floors[9]->cleared);
    Play("expect text:EndlessTower/Level == 55");
}

} // namespace
} // namespace qw
