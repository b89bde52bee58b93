/*
 * Tests what the lobby hands out and takes back: items by number, ruby payments, arrows, login
 * days, timed gifts and the gold reward. The first tests call the lobby directly and compare the
 * player's record at once, while the timed ones set a play time just short of a limit and let a
 * short script or a second away carry it over. The player's record is shared by the lobby and the
 * reward screens, so a test may write it directly and read the result back through labels and
 * buttons.
 */
#include "battle/game_manager.h"
#include "core/time_manager.h"
#include "lobby/lobby_test.h"
#include "lobby/play_reward_manager.h"
#include "platform/ui/button.h"

#include <fmt/format.h>

namespace qw {
namespace {

using Grants = LobbyTest;

TEST_F(Grants, CountedItemsTakeTheWholePartAndChangeNothingElse)
{
    // Runs of numbers that share one array are sampled, so the offset into it is checked too: 23
    // fills place 0 of the slime items and 28, five further on, fills place 5.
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
    // An amount of 2.9 must add 2, not 3. Taking 2 off again has to restore the whole record, so a
    // stray change to some other field fails as well.
    for (const auto& [id, counter] : cases) {
        lobby.GetItem(id, 2.9f);
        *counter -= 2;
        ASSERT_TRUE(data.Record() == before) << "item " << id;
    }
    // Numbers below, between and beyond the granted ones must leave the record as it was, even for
    // a large amount.
    for (const int nothing : {-1, 6, 42, 44, 52})
        lobby.GetItem(nothing, 100);
    EXPECT_TRUE(data.Record() == before);
}

TEST_F(Grants, WalletsKeepFractionsWhichTheHeaderHides)
{
    lobby.GetItem(Item::Gold, 12.75f);
    // The record starts with 30 energy, so it now holds 35.7 and the header shows 35, above the
    // cap of 30.
    lobby.GetItem(Item::Energy, 5.7f);
    EXPECT_EQ(data.currentGold, 12.75f);
    EXPECT_EQ(TextOf("LobbyHeader/GoldCounter/Value"), "12");
    EXPECT_EQ(TextOf("LobbyHeader/EnergyCounter/Value"), "35/30");
}

TEST_F(Grants, PotionsAndChipsRunAsTimers)
{
    // No frame runs between the grants and the checks, so the timers can be compared exactly.
    lobby.GetItem(Item::ShellPotion, 2);
    lobby.GetItem(Item::ExpChip, 1);
    EXPECT_EQ(data.buffPotionTimer[Potion::Shell], 2 * lobby.gameManager->buffPotionTime);
    EXPECT_EQ(data.expChipTimer, lobby.gameManager->expChipTime);
}

TEST_F(Grants, RubyComesBackAsCrystalOnlyWithRecycling)
{
    data.currentRuby = 100;
    // With no recycling set, 100 falls to 70 and no crystal comes. At 0.5 the second payment
    // leaves 40 and returns 30 * 0.5 = 15.
    lobby.PayRuby(30);
    EXPECT_EQ(data.currentCrystal, 0);
    lobby.gameManager->special_recycleRubyToCrystalAmount = 0.5f;
    lobby.PayRuby(30);
    EXPECT_EQ(data.currentRuby, 40);
    EXPECT_EQ(data.currentCrystal, 15);
}

TEST_F(Grants, AFullCollectionRefusesAnArrowWithAnAlert)
{
    // One arrow is held from the start, so the first new one fills the two places and the second
    // is refused.
    data.maxHaveArrowCount = 2;
    EXPECT_TRUE(lobby.GetArrow(3));
    EXPECT_FALSE(Shown("AlertPopup"));
    EXPECT_FALSE(lobby.GetArrow(4));
    EXPECT_TRUE(Shown("AlertPopup"));
    EXPECT_EQ(data.currentHaveArrowCount, 2);
    EXPECT_EQ(data.dailyQuestSolvedCondition[DailyQuest::ArrowsObtained], 2);
}

TEST_F(Grants, TheLoginCalendarGivesItsNinetyDaysOneANewDayInTurnAndThenNothing)
{
    // The values lie on both sides of each page of thirty, and 90 leaves no day to give.
    for (const int claimed : {29, 30, 59, 60, 89, 90}) {
        SCOPED_TRACE(claimed);
        std::ranges::fill(data.dailyRewardGet, false);
        std::fill_n(data.dailyRewardGet.begin(), claimed, true);
        // One second short of a full day, so the wait below brings the new day.
        data.sumOfPlayTime = TimeManager::kDay - 1;
        Play("wait 1.1");
        const bool given = claimed < std::ssize(data.dailyRewardGet);
        EXPECT_EQ(std::ranges::count(data.dailyRewardGet, true), claimed + given);
        EXPECT_EQ(Shown("Calendar"), given);
        if (!given)
            continue;
        EXPECT_TRUE(data.dailyRewardGet[claimed]);
        // Cells are numbered within their page while the label counts on: with 30 days claimed,
        // the new one is in cell 0 and reads "Day 31".
        const std::string cell = fmt::format("Calendar/Day{}/", claimed % 30);
        EXPECT_EQ(TextOf(cell + "Day"), fmt::format("Day {}", claimed + 1));
        EXPECT_TRUE(Shown(cell + "Today"));
        Play("wait 0.5\ntap Calendar/Close");
    }
}

TEST_F(Grants, AGiftOpensAtItsPlayTimeToTheSecond)
{
    PlayRewardManager& gifts = FindComponent<PlayRewardManager>();
    gifts.playRewardGiftInfo[0].leftTime = 3600;
    Play("tap PlayRewardButton");
    const struct {
        float played;
        const char* timer;
        bool opens;
    } cases[] = {{3599, "00:01", false}, {3600, "", true}, {3601, "", true}};
    for (const auto& [played, timer, opens] : cases) {
        SCOPED_TRACE(played);
        // Each case starts with the gift unclaimed, as the one before may have opened it.
        data.playRewardGet[0] = false;
        gifts.ResetPlayRewardGift();
        gifts.ResetCurrentRewardIndex();
        // Just after a second of play, so that no other second passes before the tap.
        const float before = data.playRewardPlayTime;
        ASSERT_TRUE(session.WaitUntil([&] { return data.playRewardPlayTime != before; }, 2));
        data.playRewardPlayTime = played;
        // Called by hand so that the label and the box follow the play time just set, without
        // waiting for the next second.
        gifts.PlayRewardTimer(data.sumOfPlayTime);
        EXPECT_EQ(TextOf("Gift0/Timer"), timer);
        Play("tap Gift0/Box");
        EXPECT_EQ(data.playRewardGet[0], opens);
        EXPECT_EQ(Shown("Gift0/Reward"), opens);
    }
}

TEST_F(Grants, TheGoldRewardComesBackAfterItsWholeCoolDown)
{
    // The count-down takes its first second as it starts, and reads 09:59 at once.
    Play("set pref:KexoUniversalCoin 1\ntap GoldRewardButton\ntap CollectGoldButton\naway 598");
    const Button& collect = *FindComponent<PlayRewardManager>().goldRewardGetButton;
    EXPECT_FALSE(collect.interactable);
    EXPECT_EQ(TextOf("GoldRewardButton/Timer"), "00:01");
    // 598 seconds off 09:59 left one, and this second enables the button and empties its label.
    Play("away 1");
    EXPECT_TRUE(collect.interactable);
    EXPECT_EQ(TextOf("GoldRewardButton/Timer"), "");
}

TEST_F(Grants, DebugOperationsRefuseArrowsThatCannotExist)
{
    // The first number past the last kind, then a level far out of range. Neither addition nor the
    // removal may change the count of 1.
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
