/*
 * Checks the depot's crates and ores, the dropship and the box that gathers what the colonies
 * bring. The loot tables are tested without a game, by fixed rolls, while the other tests fill the
 * record and open things by taps or direct calls. The colony tests follow resources from the
 * periodic reward into the box, up to its capacity, and from there into the wallet.
 */
#include "battle/game_manager.h"
#include "core/data_manager.h"
#include "core/lab_slots.h"
#include "core/record_repair.h"
#include "core/time_manager.h"
#include "facilities/depot_manager.h"
#include "facilities/loot.h"
#include "facilities/portal_manager.h"
#include "facilities/portal_stage.h"
#include "lobby/main_manager.h"
#include "playtest/values.h"
#include "support/game_test.h"
#include "tables/arrow_info_manager.h"

#include <fmt/format.h>

#include <set>

namespace qw {
namespace {

class Depot : public GameTest {
protected:
    MainManager& lobby = FindComponent<MainManager>();
    DepotManager& depot = FindComponent<DepotManager>();
    DataManager& data = DataManager::Instance();
};

TEST(Loot, ARollOnABoundBelongsToTheNextBand)
{
    // A band ends just below its upper bound: for crate 1, a roll of 1.9 gives tier 3 and a roll
    // of 2 already gives tier 2. Crates number their bands differently, so crate 0 is tested at
    // 14.4.
    const struct {
        int crate;
        float roll;
        int tier;
    } arrowCases[] = {{0, 14.3f, 1}, {0, 14.4f, 0}, {1, 1.9f, 3}, {1, 2, 2}, {1, 35, 1}, {2, 3.9f, 3},
                      {2, 35.4f, 2}, {2, 35.5f, 1}, {3, 0, 4},    {3, 7, 3}, {3, 32, 2}, {4, 0, 0}};
    for (const auto& [crate, roll, tier] : arrowCases)
        EXPECT_EQ(Loot::ArrowCrateTier(crate, roll), tier) << crate << " " << roll;
    for (const auto& [roll, tier] : {std::pair{1.0f, 2}, {10, 0}, {30, 1}, {80, 0}})
        EXPECT_EQ(Loot::RuneCrateTier(1, roll), tier) << roll;
    // A roll of 100 lies past the last band and must still give a position, which is 0.
    for (const auto& [roll, position] : {std::pair{0.0f, 0}, {15, 2}, {60, 7}, {94.9f, 6}, {95, 4}, {100, 0}})
        EXPECT_EQ(Loot::WheelPosition(roll), position) << roll;
}

TEST_F(Depot, TheVoidCrateHoldsOnlyVoidArrows)
{
    std::set<int> tiers;
    // The top tier has a narrow band in crate 2, so it takes many draws until all three tiers are
    // practically certain to appear.
    for (int i = 0; i < 500; ++i) {
        const ArrowInfo& arrow = ArrowInfoManager::instance->arrowInfo[Loot::DrawArrow(2)];
        ASSERT_EQ(arrow.arrowElementalAttribute, ElementalAttribute::Void);
        tiers.insert(arrow.basicTier);
    }
    EXPECT_THAT(tiers, testing::ElementsAre(1, 2, 3));
}

TEST_F(Depot, EveryKindOpensByTouchAndLeavesTheShelfWithItsLastPiece)
{
    // These kinds open one at a time, so their popup must not offer the button for five.
    const std::set<int> oneByOne{Item::RandomBag, Item::ArrowCrate1, Item::ArrowCrate2, Item::ArrowCrate3};
    for (const int item : {13, 14, 16, 20, 21, 22, 45, 46, 47, 48, 49, 50, 51}) {
        SCOPED_TRACE(item);
        const std::string slot = fmt::format("DepotItem{}", item);
        lobby.GetItem(item, 5);
        Play("tap DepotButton\ntap " + slot);
        Play(fmt::format("expect shown:OpenFiveButton == {}", !oneByOne.contains(item)));
        Play("tap OpenOneButton");
        // Arrows have a result popup of their own, so either may be open, and both are closed
        // after the loop.
        EXPECT_TRUE(lobby.commonItemOpenResultGB->IsActive() || lobby.popup_getNewArrowResult->IsActive());
        for (int left = 4; left > 0; --left) {
            EXPECT_TRUE(SceneObject::Find(slot));
            depot.OpenItem(item);
            // The shelf gets a frame to follow the record before the next look at it.
            session.RunFrame();
        }
        EXPECT_FALSE(SceneObject::Find(slot));
        lobby.CloseCommonItemOpenResultPopup();
        lobby.CloseGetNewArrowResultPopup();
        Play("tap DepotPanel/Close");
    }
    // The totals cover all rounds: the player begins with 1 arrow and 30 energy, and 5 pieces of
    // each kind were opened.
    EXPECT_EQ(data.currentHaveArrowCount, 1 + 4 * 5);
    EXPECT_EQ(data.currentHaveRuneCount, 3 * 5);
    EXPECT_EQ(data.currentEnergy, 30 + 5 * 25 + 5 * 100);
}

TEST_F(Depot, CratesOpenOnlyIntoFreePlaces)
{
    const struct {
        int crate, opened, free;
    } cases[] = {{Item::ArrowCrate0, 1, 1}, {Item::ArrowCrate0, 1, 0}, {Item::ArrowCrate0, 5, 5},
                 {Item::ArrowCrate0, 5, 4}, {Item::RuneCrate0, 5, 5},  {Item::RuneCrate0, 5, 4},
                 {Item::RuneCrate0, 1, 1},  {Item::RuneCrate0, 1, 0}};
    for (const auto& [crate, opened, free] : cases) {
        SCOPED_TRACE(fmt::format("{} of crate {} into {} places", opened, crate, free));
        const bool arrows = crate == Item::ArrowCrate0;
        // The owned count is never reset between cases. The limit is moved instead, so that
        // exactly the wanted number of places is free.
        int& owned = arrows ? data.currentHaveArrowCount : data.currentHaveRuneCount;
        (arrows ? data.maxHaveArrowCount : data.maxHaveRuneCount) = owned + free;
        int& crates = arrows ? data.arrowBox[0] : data.runeBox[0];
        crates = 5;
        const int before = owned;
        if (opened == 1)
            depot.OpenItem(crate);
        else
            depot.OpenMultiItem(crate, opened);
        const bool opens = free >= opened;
        // Five into four places opens none, not four, and no crate is used up.
        EXPECT_EQ(owned, before + (opens ? opened : 0));
        EXPECT_EQ(crates, 5 - (opens ? opened : 0));
        EXPECT_EQ(lobby.alertPopupOpen, !opens);
        lobby.CloseCommonItemOpenResultPopup();
        lobby.CloseGetNewArrowResultPopup();
        // Gives a refusal's alert time to close, as the next case reads alertPopupOpen afresh.
        Play("wait 2.5");
    }
}

TEST_F(Depot, FiveOresShareOneDrawAndNothingOpensOnCredit)
{
    data.currentGoldOre = 9;
    depot.OpenMultiItem(Item::GoldOre, 5);
    const float gold = data.currentGold;
    // One draw of 5000 to 9999 is paid five times, so the sum is at most 49995 and divides by 5.
    // Five separate draws would seldom do so.
    EXPECT_THAT(gold, testing::AllOf(testing::Ge(25000), testing::Le(49995)));
    EXPECT_EQ(std::fmod(gold, 5), 0);

    // Only 4 ores are left, so opening five must change neither ore nor gold.
    depot.OpenMultiItem(Item::GoldOre, 5);
    EXPECT_EQ(data.currentGoldOre, 4);
    EXPECT_EQ(data.currentGold, gold);
}

TEST_F(Depot, TheShipComesEachPeriodButNotToABattle)
{
    // Two seconds before 600, which is a multiple of the five-minute period, so the ship arrives
    // within the 3 seconds allowed.
    data.sumOfPlayTime = 598;
    Play("until shown:Dropship == true 3\nexpect text:DropshipTimer == 05:00");
    Play("wait 1.1\nexpect text:DropshipTimer == 04:59\nwait 4\nexpect shown:Dropship == false");

    Play("tap StartButton\nwait 1");
    // Called directly, since the next period is minutes away; during a battle the ship must stay
    // hidden.
    depot.DropshipCome();
    EXPECT_FALSE(depot.dropship->IsActiveSelf());
}

TEST_F(Depot, TheColonyBoxFillsUpToItsCapacityAndNoFurther)
{
    // One colony, which brings one ruby a period, and one gold from the tower.
    PortalManager& portal = FindComponent<PortalManager>();
    PortalStage& colony = *portal.worldMap_PortalStages[0];
    colony.colony = true;
    colony.colonyRewardResourceType = ColonyRewardResourceType::Ruby;
    // An hour has twelve periods of five minutes, so 12 an hour makes 1 a period.
    colony.colonyRewardAmountPerHour = 12;
    data.portalWorldStageCleared[0] = true;
    PortalStage& floor = *portal.hellTowerMap_PortalStages[9];
    floor.colony = true;
    floor.colonyRewardResourceType = ColonyRewardResourceType::Gold;
    floor.colonyRewardAmountPerHour = 12;
    data.portalHellTowerStageCleared[9] = true;
    data.currentStage = 19;

    const struct {
        int storageLevel;
        float stored, after;
        const char* shown;
    } cases[] = {
        {0, 8, 9, "9/10"},
        {0, 9, 10, "10/10"},
        {0, 9.5f, 10, "10/10"},
        {0, 10, 10, "10/10"},
        {0, 12, 10, "10/10"},
        // Each level of the granary stores a quarter more.
        {2, 14, 15, "15/15"},
        {2, 14.5f, 15, "15/15"},
        {2, 13, 14, "14/15"},
    };
    Play("tap DepotButton\ntap ColonyBox");
    // At level 0 the box holds 10, so 9.5 and 1 more stop at 10, and a box already at 12 comes
    // down to it. At level 2 it holds 10 * 1.5 = 15.
    for (const auto& [storageLevel, stored, after, shown] : cases) {
        SCOPED_TRACE(fmt::format("{} rubies at granary level {}", stored, storageLevel));
        data.labUpgradeDataInfo[LabCategory::Chemical].level[ChemicalLab::ColonyStorage] = storageLevel;
        // Passes the changed lab level on to the running game before the reward is worked out.
        FindComponent<GameManager>().SetPlayerInfo();
        data.colonyDepotSumOfResource = {0, 0, stored, 0};
        depot.GetRewardFromColonyPerFiveMin();
        EXPECT_EQ(data.colonyDepotSumOfResource[DepotResource::Ruby], after);
        EXPECT_EQ(ReadValue("text:Compartment2/Value"), shown);
    }

    // Time away counts for two days at most.
    data.labUpgradeDataInfo[LabCategory::Chemical].level[ChemicalLab::ColonyStorage] = 0;
    FindComponent<GameManager>().SetPlayerInfo();
    const float period = depot.CalculateDropshipComeTime();
    // Two days have 48 * 12 = 576 periods of one gold each. One period less gives 575, and one
    // more still gives 576.
    for (const auto& [away, gold] : {std::pair{48 * TimeManager::kHour - period, 575.0f},
                                     {48 * TimeManager::kHour, 576},
                                     {48 * TimeManager::kHour + period, 576}}) {
        data.colonyDepotSumOfResource = {};
        depot.AddResourceToColonyWhenFirstConnect(1000, 1000 + away);
        EXPECT_EQ(data.colonyDepotSumOfResource[DepotResource::Gold], gold) << away;
    }
}

TEST_F(Depot, ClaimingEmptiesTheColonyBoxIntoTheWallet)
{
    data.currentStage = 19;
    // Gold, crystal, ruby and energy, in different amounts, so that a mixed-up compartment would
    // show. The energy joins the 30 already there.
    data.colonyDepotSumOfResource = {4000, 300, 2, 3};
    Play("tap DepotButton\ntap ColonyBox\nexpect text:Compartment2/Value == 2/10\ntap ColonyClaimButton");
    EXPECT_THAT((std::array{data.currentGold, data.currentCrystal, data.currentRuby, data.currentEnergy}),
                testing::ElementsAre(4000, 300, 2, 33));
    EXPECT_THAT(data.colonyDepotSumOfResource, testing::Each(0));
}

TEST_F(Depot, AClaimIntoAFullWalletStopsAtTheTopThatASaveHolds)
{
    data.currentStage = 19;
    // Only 100 of the 4000 fit below the top. Going beyond it would make a record that IsSound
    // refuses.
    data.currentGold = kHighestAmount - 100;
    data.colonyDepotSumOfResource = {4000, 0, 0, 0};
    Play("tap DepotButton\ntap ColonyBox\ntap ColonyClaimButton");
    EXPECT_EQ(data.currentGold, kHighestAmount);
    EXPECT_TRUE(IsSound(data));
}

} // namespace
} // namespace qw
