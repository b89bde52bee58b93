/*
 * Tests the popups that the screens share: alerts, the reward list, item descriptions, new arrows,
 * the calendar, the options, and the cloud and review questions. Most tests open a popup by
 * calling the lobby, wait, and check what is active. The scripted ones tap by path, and as a
 * covered control cannot be tapped, they test the stacking order too. Popups that pause set the
 * global time scale to 0, so several tests check that closing them brings it back to 1. Two groups
 * run one test body over a table of scripts.
 */
#include "lobby/common_item_slot.h"
#include "lobby/lobby_test.h"
#include "platform/audio/silent_output.h"
#include "platform/input/input.h"
#include "platform/ui/geometry.h"
#include "platform/ui/popup_chrome.h"
#include "platform/ui/text.h"
#include "tables/arrow_info_manager.h"

namespace qw {
namespace {

using SharedPopups = LobbyTest;

TEST_F(SharedPopups, ASecondAlertRestartsTheTimerEvenWhileTimeStands)
{
    // With game time stopped, the alert must still count down in real time.
    Time::SetScale(0);
    lobby.OpenCommonAlertPopup("One", "first");
    session.Wait(1);
    lobby.OpenCommonAlertPopup("", "second");
    // This is 2.45 seconds after the first alert, which would have closed by now, but only 1.45
    // after the second. At 1.9 seconds the second must be gone, so an alert lives for some time
    // between the two.
    session.Wait(1.45f);
    EXPECT_TRUE(Shown("AlertPopup"));
    EXPECT_EQ(lobby.descText->text, "second");
    session.Wait(0.45f);
    EXPECT_FALSE(Shown("AlertPopup"));
}

TEST_F(SharedPopups, AnAlertThatMustBeReadStaysAndWhatComesMeanwhileWaitsItsTurn)
{
    // It takes the place of one that closes by itself, and that one's timer does not close it.
    lobby.OpenCommonAlertPopup("", "passing");
    lobby.OpenLastingAlertPopup("Notice", "first");
    lobby.OpenCommonAlertPopup("", "meanwhile");
    lobby.OpenLastingAlertPopup("Notice", "second");
    // Far longer than a passing alert lives. The lasting one is still there and holds time still.
    session.Wait(10);
    EXPECT_EQ(lobby.descText->text, "first");
    EXPECT_EQ(Time::Scale(), 0);
    // Nothing behind it can be touched, and the back key closes it as its button does.
    EXPECT_THAT(Play("buttons"), testing::StrEq("AlertUI/AlertPopup/Close\n"));
    // What came meanwhile is shown in the order of the calls: the passing alert now, without a
    // close button and with time running, then the second lasting one.
    Play("back");
    EXPECT_EQ(lobby.descText->text, "meanwhile");
    EXPECT_FALSE(Shown("AlertPopup/Close"));
    EXPECT_EQ(Time::Scale(), 1);
    session.Wait(2);
    EXPECT_EQ(lobby.descText->text, "second");
    // Longer than a passing alert's life, to show that the second lasting alert does not inherit
    // its timer.
    session.Wait(3);
    EXPECT_TRUE(Shown("AlertPopup"));
    Play("tap AlertPopup/Close");
    EXPECT_FALSE(Shown("AlertPopup"));
    EXPECT_FALSE(Shown("AlertShade"));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(SharedPopups, TheRewardListSkipsEmptyAmountsAndGrowsUntilItIsClosed)
{
    // A reference to the live list of children, so later checks see slots come and go without
    // another lookup.
    const auto& slots = lobby.commonItemOpenResultGridlayout->Children();
    // The gold has an amount of 0 and gets no slot, so the crystal's slot is the first and only
    // one.
    lobby.OpenCommonItemOpenResultPopup(std::vector<int>{Item::Gold, Item::Crystal}, std::vector{0, 5});
    ASSERT_EQ(slots.size(), 1u);
    EXPECT_EQ(slots[0]->Require<CommonItemSlot>().countText->text, "5");

    lobby.OpenArrowItemOpenResultPopup(7);
    lobby.OpenRuneItemOpenResultPopup(1, 2, 3);
    // Clearing the other slot lists must not touch this popup's own: one slot from the first call
    // and two from these make three.
    lobby.DestroyCreatedItemSlot(SlotList::Untracked);
    lobby.DestroyCreatedItemSlot(SlotList::General);
    session.Wait(0.5f);
    EXPECT_EQ(slots.size(), 3u);

    Play("tap RewardListPopup/Confirm");
    EXPECT_TRUE(slots.empty());
    EXPECT_FALSE(Shown("RewardListPopup"));
}

TEST_F(SharedPopups, AHeldSlotDescribesItsLatestItemOnTheSideWithRoom)
{
    // The slot is made for gold and then filled again with ruby, so a description kept from the
    // first filling would show.
    CommonItemSlot& slot = lobby.PutItemSlot(RequireObject("SharedUI"), Item::Gold, 1, SlotList::Untracked);
    lobby.FillItemSlot(slot, Item::Ruby, 1);
    SceneObject& bubble = *lobby.commonItemDescPopup;

    for (const float side : {-1.0f, 1.0f}) {
        slot.Object().SetLocalPosition({side * 600, 500});
        Input::Current().Press(0, ScreenCenter(slot.Object()));
        session.RunFrame();
        EXPECT_TRUE(bubble.IsActive());
        EXPECT_EQ(lobby.commonItemTitlePopupText->text, lobby.itemInfo[Item::Ruby].titleID.Text());
        // The bubble lies toward the middle of the screen, its near edge 250 from the slot. For a
        // slot at 600 that edge is at 350, and the centre is half the bubble's width further in.
        // The left side mirrors this.
        EXPECT_NEAR(bubble.LocalPosition().x, side * (600 - 250 - bubble.Size().x / 2), 0.1f);
        // A slot at a height of 500 would push the bubble over the top, so it has to be held below
        // 540, with a little slack for rounding.
        EXPECT_LE(RectInParent(bubble).max.y, 540.1f);

        Input::Current().Release(0, ScreenCenter(slot.Object()));
        session.RunFrame();
        EXPECT_FALSE(bubble.IsActive());
    }
}

TEST_F(SharedPopups, ANewArrowIsRevealedUnderLoweredMusic)
{
    constexpr int kLegendary = 4 * kArrowLineCount;
    // Only the first of three places holds a perk, so exactly the first perk line may show.
    ArrowInfoManager::instance->arrowInfo[kLegendary].arrowPerk.perkID = {3, kNone, kNone};
    const SilentOutput& audio = World::Current().Use<SilentOutput>();
    const float fullVolume = audio.trackVolume;

    lobby.OpenGetNewArrowPopup(kLegendary);
    EXPECT_EQ(audio.trackVolume, 0.25f);
    EXPECT_THAT(TextOf("NewArrowPopup/Sockets"), testing::EndsWith(" 2"));
    EXPECT_TRUE(Shown("NewArrowPopup/Perk0"));
    EXPECT_FALSE(Shown("NewArrowPopup/Perk1"));
    EXPECT_FALSE(lobby.arrowImageParent->IsActive());
    // The picture appears some time after the popup. It is hidden at first and must be there by
    // 0.75 seconds.
    session.Wait(0.75f);
    EXPECT_TRUE(lobby.arrowImageParent->IsActive());

    Play("tap NewArrowPopup/Confirm");
    EXPECT_EQ(audio.trackVolume, fullVolume);
    // A plain arrow shown next must clear the sockets text that the last one left behind.
    lobby.OpenGetNewArrowPopup(0);
    EXPECT_EQ(TextOf("NewArrowPopup/Sockets"), "");
}

TEST_F(SharedPopups, ACalendarDayKeepsItsAmountInSightOnceClaimed)
{
    // With thirty days claimed, a day away gives the thirty-first, which opens the calendar on its
    // second page. The tab turns back to the first, where all thirty cells are claimed.
    Play(R"(set DataManager.dailyRewardGet true*30 false*60
            away 86400
            wait 1.5
            tap MonthTab0
            wait 0.5)");
    for (int day = 0; day < 30; ++day) {
        const SceneObject& tick = ObjectAt(fmt::format("Calendar/Day{}/Claimed/Tick", day));
        // The inked part of the text is compared, not its whole box, which may reach under the
        // mark without any figure being hidden.
        const Text& amount = ObjectAt(fmt::format("Calendar/Day{}/Reward/Count", day)).Require<Text>();
        ASSERT_TRUE(tick.IsActive()) << day;
        EXPECT_FALSE(tick.WorldRect().Overlaps(amount.Object().Matrix().Bounds(amount.InkArea().value())))
            << "the mark covers the amount of day " << day + 1;
    }
}

TEST_F(SharedPopups, TheOptionsPauseOnceAndSwitchTheMusic)
{
    data.currentStage = 1;
    // However often the options were asked for before, one close further down must bring the time
    // scale back to 1. A pause that was counted twice would leave it at 0.
    Play("back\n back");
    lobby.ClickOptionButton();
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(Shown("OptionPopup/ResumeButton"));

    Play("tap OptionPopup/Music/Switch");
    EXPECT_TRUE(data.bgmMute);
    EXPECT_EQ(TextOf("OptionPopup/Music/Label"), "BGM OFF");
    EXPECT_EQ(TextOf("OptionPopup/Effects/Label"), "SFX ON");
    // Switching the music off takes the volume to 0 and leaves the effects' switch alone.
    EXPECT_EQ(World::Current().Use<SilentOutput>().trackVolume, 0);

    Play("tap OptionPopup/Close");
    EXPECT_EQ(Time::Scale(), 1);
    // Leaving from the lobby asks the program to quit, whereas in battle the same button gives up
    // the stage.
    Play("tap OptionButton\n tap OptionPopup/LeaveButton");
    EXPECT_TRUE(World::Current().IsQuitRequested());
}

struct Opener {
    const char* name;
    const char* script;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of `Opener`. Without
// it a failure would print the raw bytes of the row.
void PrintTo(const Opener& opener, std::ostream* out)
{
    *out << opener.name;
}

class UnderTheOptions : public SharedPopups, public testing::WithParamInterface<Opener> {};

// `tap` refuses a covered button, so the options must lie on top of what was open.
TEST_P(UnderTheOptions, TheBackKeysOptionsCoverWhatIsOpen)
{
    data.currentStage = 1;
    Play(GetParam().script);
    Play("back\n tap OptionPopup/Close");
    EXPECT_EQ(Time::Scale(), 1);
}

// The last argument builds the test names from the rows, so each name must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Popups, UnderTheOptions,
    testing::Values(Opener{"DrawnCards", "tap LuckyDrawButton\n wait 0.5\n tap DrawOneButton\n wait 0.5"},
                    Opener{"NewArrow", "call MainManager.OpenGetNewArrowPopup 3\n wait 1"},
                    Opener{"RewardList", "call MainManager.OpenArrowItemOpenResultPopup 3\n wait 0.5"}),
    [](const auto& row) { return std::string(row.param.name); });

// `beneath` and `inFront` are paths of ribbons and close buttons. The first must be covered once
// `opener` has run and uncovered after `closer`, and the second must not be covered while both
// popups are open.
struct Stacking {
    const char* name;
    const char* opener;
    std::vector<const char*> beneath, inFront;
    const char* closer;
};

void PrintTo(const Stacking& stacking, std::ostream* out)
{
    *out << stacking.name;
}

class PopupOverPopup : public SharedPopups, public testing::WithParamInterface<Stacking> {};

TEST_P(PopupOverPopup, ShowsOneRibbonAndOneCloseButton)
{
    const auto covered = [](const char* part) { return ObjectAt(part).Require<PopupChrome>().IsCovered(); };
    data.currentStage = 1;
    // Item 13 is the battery, and the depot row below taps its slot, so some must be owned.
    data.currentBattery = 3;
    Play(GetParam().opener);
    for (const char* part : GetParam().beneath)
        EXPECT_TRUE(covered(part)) << part;
    for (const char* part : GetParam().inFront)
        EXPECT_FALSE(covered(part)) << part;

    Play(GetParam().closer);
    // Only the lower popup is checked now, as the one in front has closed.
    for (const char* part : GetParam().beneath)
        EXPECT_FALSE(covered(part)) << part << " after the popup in front closed";
}

INSTANTIATE_TEST_SUITE_P(Popups, PopupOverPopup,
                         testing::Values(Stacking{"DepotItem",
                                                  "tap DepotButton\n wait 0.5\n tap DepotItem13\n wait 0.5",
                                                  {"DepotPanel/Ribbon", "DepotPanel/Close"},
                                                  {"DepotItemPopup/Ribbon", "DepotItemPopup/Close"},
                                                  "tap DepotItemPopup/Close"},
                                         Stacking{"DrawnCards",
                                                  "tap LuckyDrawButton\n wait 0.5\n tap DrawOneButton\n wait 0.5",
                                                  {"LuckyDraw/Ribbon", "LuckyDraw/Close"},
                                                  {"DrawnCards/Ribbon"},
                                                  "tap One/Claim\n tap One/Done"},
                                         Stacking{"OptionsOverTheLab",
                                                  "tap LabButton\n wait 0.5\n back",
                                                  {"LabWindow/Ribbon", "LabWindow/Close"},
                                                  {"OptionPopup/Ribbon", "OptionPopup/Close"},
                                                  "tap OptionPopup/Close"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(SharedPopups, ACloudSaveBlocksTheBackKeyAndAnEarlyLoadIsRefused)
{
    data.currentStage = 1;
    // A load is refused with an alert while this delay has time left.
    data.cloudLoadDelayTime = 60;
    lobby.OpenCloudPopup();
    Play("tap CloudPopup/LoadButton");
    EXPECT_TRUE(Shown("AlertPopup"));

    // The save is still running after 3 seconds, and the back key is ignored. By 3.6 seconds it is
    // done and the same key opens the options.
    Play("tap CloudPopup/SaveButton\n wait 3\n back");
    EXPECT_FALSE(Shown("OptionPopup"));
    Play("wait 0.6\n back");
    EXPECT_TRUE(Shown("OptionPopup"));
}

TEST_F(SharedPopups, TheCloudCounterWipesExpItemsOnlyIfSwitchedOnAndOnlyOnce)
{
    data.slimeArrowExpItem[0] = 9;
    // With the counter not switched on, even 60 openings must leave the items alone.
    for (int i = 0; i < 60; ++i)
        lobby.OpenCloudPopup();
    EXPECT_EQ(data.slimeArrowExpItem[0], 9);

    // A lobby whose scene says nothing of the counter leaves the items alone too.
    SceneObject& spare = SceneObject::Create("SpareLobby");
    spare.SetActive(false);
    MainManager& unconfigured = spare.Add<MainManager>();
    // A manager added by code has none of its scene references, so it borrows the parts that
    // opening the popup needs.
    unconfigured.cloudPopup = lobby.cloudPopup;
    unconfigured.cloudTitleText = lobby.cloudTitleText;
    unconfigured.cloudWarningText = lobby.cloudWarningText;
    unconfigured.cloudButtonText = lobby.cloudButtonText;
    for (int i = 0; i < 60; ++i)
        unconfigured.OpenCloudPopup();
    EXPECT_EQ(data.slimeArrowExpItem[0], 9);

    // Sixty openings have already gone by, so with a limit of 50 the next one wipes the items.
    lobby.test_maxResetSlimeAndFuserCount = 50;
    lobby.OpenCloudPopup();
    // Checks that the 9 became 0 and puts in 4 at the same time. The next opening must leave those
    // 4, as the wipe happens once.
    EXPECT_EQ(std::exchange(data.slimeArrowExpItem[0], 4), 0);
    lobby.OpenCloudPopup();
    EXPECT_EQ(data.slimeArrowExpItem[0], 4);
}

TEST_F(SharedPopups, AReviewIsAskedForOnce)
{
    lobby.storePageLink = "https://example.org/store";
    lobby.OpenReviewPopup();
    Play("tap ReviewPopup/YesButton\n tap ReviewPopup/NoButton");
    EXPECT_THAT(session.Machine().device.openedUrls, testing::ElementsAre("https://example.org/store"));
    // After a yes the popup does not open again, so the store page is opened a single time.
    lobby.OpenReviewPopup();
    EXPECT_FALSE(Shown("ReviewPopup"));
}

} // namespace
} // namespace qw
