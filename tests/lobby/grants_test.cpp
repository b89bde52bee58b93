#include "battle/game_manager.h"
#include "lobby/lobby_test.h"

namespace qw {
namespace {

using Grants = LobbyTest;

TEST_F(Grants, CountedItemsTakeTheWholePartAndChangeNothingElse)
{
    const std::pair<int, int*> cases[] = {
        {7, &data.currentBlackcore},
        {13, &data.currentBattery},
        {14, &data.currentPlatinumBattery},
        {15, &data.currentNormalTicket},
        {16, &data.currentGoldTicket},
        {17, &data.currentSlimeKey},
        {18, &data.currentDungeonKey},
        {19, &data.currentSkeletonKey},
        {20, &data.currentGoldOre},
        {21, &data.currentCrystalOre},
        {22, &data.currentRandomBag},
        {23, &data.slimeArrowExpItem[0]},
        {28, &data.slimeArrowExpItem[5]},
        {31, &data.currentHavePerkBookCount[2]},
        {32, &data.currentHaveScrollCount},
        {36, &data.currentHaveSkillMaterialCount[3]},
        {41, &data.arrowEvolutionFuser[4]},
        {45, &data.arrowBox[0]},
        {51, &data.runeBox[2]},
    };
    const PlayerRecord before = data.Record();
    for (const auto& [id, counter] : cases) {
        lobby.GetItem(id, 2.9f);
        *counter -= 2;
        ASSERT_TRUE(data.Record() == before) << "item " << id;
    }
    for (const int nothing : {-1, 6, 42, 44, 52})
        lobby.GetItem(nothing, 100);
    EXPECT_TRUE(data.Record() == before);
}

TEST_F(Grants, WalletsKeepFractionsWhichTheHeaderHides)
{
    lobby.GetItem(Item::Gold, 12.75f);
    lobby.GetItem(Item::Energy, 5.7f);
    EXPECT_EQ(data.currentGold, 12.75f);
    EXPECT_EQ(TextOf("LobbyHeader/GoldCounter/Value"), "12");
    EXPECT_EQ(TextOf("LobbyHeader/EnergyCounter/Value"), "35/30");
}

TEST_F(Grants, PotionsAndChipsRunAsTimers)
{
    lobby.GetItem(Item::ShellPotion, 2);
    lobby.GetItem(Item::ExpChip, 1);
    EXPECT_EQ(data.buffPotionTimer[Potion::Shell], 2 * lobby.gameManager->buffPotionTime);
    EXPECT_EQ(data.expChipTimer, lobby.gameManager->expChipTime);
}

TEST_F(Grants, RubyComesBackAsCrystalOnlyWithRecycling)
{
    data.currentRuby = 100;
    lobby.PayRuby(30);
    EXPECT_EQ(data.currentCrystal, 0);
    lobby.gameManager->special_recycleRubyToCrystalAmount = 0.5f;
    lobby.PayRuby(30);
    EXPECT_EQ(data.currentRuby, 40);
    EXPECT_EQ(data.currentCrystal, 15);
}

TEST_F(Grants, AFullCollectionRefusesAnArrowWithAnAlert)
{
    data.maxHaveArrowCount = 2;
    EXPECT_TRUE(lobby.GetArrow(3));
    EXPECT_FALSE(Shown("AlertPopup"));
    EXPECT_FALSE(lobby.GetArrow(4));
    EXPECT_TRUE(Shown("AlertPopup"));
    EXPECT_EQ(data.currentHaveArrowCount, 2);
    EXPECT_EQ(data.dailyQuestSolvedCondition[DailyQuest::ArrowsObtained], 2);
}

TEST_F(Grants, DebugOperationsRefuseArrowsThatCannotExist)
{
    lobby.proto_createArrowID = kArrowKindCount;
    lobby.Proto_ClickAddNewArrowButton();
    lobby.proto_createArrowID = 0;
    lobby.proto_createArrowLevel = 100000;
    lobby.Proto_ClickAddNewArrowButton();
    lobby.Proto_ClickRemoveArrowButton();
    EXPECT_EQ(data.currentHaveArrowCount, 1);
}

} // namespace
} // namespace qw
