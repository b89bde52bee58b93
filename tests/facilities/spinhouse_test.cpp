/*
 * Spins the prize wheel by ticket and by video and checks the prize, the counts and the prices
 * around it. The fixture finds the lobby, the wheel and the saved data, and helps to compare the
 * prize handed out with the panel nearest to the pointer. Balances, counts and clocks are set
 * directly before a tap, which lets the rounds of a loop stand on either side of a limit.
 */
#include "core/data_manager.h"
#include "core/time_manager.h"
#include "facilities/spinhouse_manager.h"
#include "lobby/common_item_slot.h"
#include "lobby/main_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "playtest/values.h"
#include "support/game_test.h"
#include "support/price_colour.h"
#include "tables/ui_reference.h"

#include <fmt/format.h>

namespace qw {
namespace {

class Spinhouse : public GameTest {
protected:
    /// The picture and the amount in the first slot below an object.
    static auto Shown(const SceneObject& parent)
    {
        const CommonItemSlot& slot = *parent.GetInChildren<CommonItemSlot>();
        return std::pair{slot.itemImage->sprite, slot.countText->text};
    }

    const SceneObject& PanelUnderPointer() const
    {
        // Measures from the first child of each panel to the selector and takes the nearest. The
        // double dereference goes from iterator to pointer to object, so the wheel must have at
        // least one panel.
        return **std::ranges::min_element(wheel.wheel->Children(), {}, [this](const SceneObject* panel) {
            return glm::distance(panel->Child(0).Position(), wheel.selector->Position());
        });
    }

    MainManager& lobby = FindComponent<MainManager>();
    SpinhouseManager& wheel = FindComponent<SpinhouseManager>();
    DataManager& data = DataManager::Instance();
};

// The play count wraps to 0 at the 30th spin. The ticket paid leaves 0 except at spin 10, whose
// bonus brings one back; a gold ticket is there from spin 20 on. Rubies are zeroed before each
// spin, so the last check sees what the 30th brought.
TEST_F(Spinhouse, ThirtySpinsWinWhatThePointerShowsAndThreeBonuses)
{
    Play("tap SpinhouseButton");
    for (int spin = 1; spin <= 30; ++spin) {
        SCOPED_TRACE(spin);
        data.currentNormalTicket = 1;
        data.currentRuby = 0;
        Play("tap TicketSpinButton\nuntil shown:RewardListPopup == true 6");
        EXPECT_TRUE(Shown(*lobby.commonItemOpenResultGridlayout) == Shown(PanelUnderPointer()));
        EXPECT_EQ(data.spinhousePlayCount, spin % 30);
        EXPECT_EQ(data.currentNormalTicket, spin == 10);
        EXPECT_EQ(data.currentGoldTicket, spin >= 20);
        Play("wait 2\ntap RewardListPopup/Confirm");
    }
    EXPECT_GE(data.currentRuby, wheel.yellowPanel.itemAmount + wheel.redPanel[0].itemAmount);
}

TEST_F(Spinhouse, APaidSpinEndsWithItsPrizeWhenTheGameIsPutAwayOrQuits)
{
    Play("tap SpinhouseButton");
    for (const bool quits : {false, true}) {
        SCOPED_TRACE(quits);
        DataManager::Instance().currentNormalTicket = 1;
        const int spins = DataManager::Instance().spinhousePlayCount;
        // Cuts the spin short after one second. Whether by absence or by restart, it must count as
        // one spin and the ticket must stay spent. The restart is the last round, so lobby is not
        // used after it.
        Play("tap TicketSpinButton\nwait 1");
        if (quits) {
            session.Restart();
            session.EnterLobby();
        } else {
            session.Away(60);
            EXPECT_FALSE(lobby.blockPanel->IsActive());
            Play("tap RewardListPopup/Confirm");
        }
        EXPECT_EQ(DataManager::Instance().currentNormalTicket, 0);
        EXPECT_EQ(DataManager::Instance().spinhousePlayCount, spins + 1);
    }
}

TEST_F(Spinhouse, VideoSpinsStopAtTheDaysLimitUntilTheNextDay)
{
    // Keeps the login calendar out of the new day.
    std::ranges::fill(data.dailyRewardGet, true);
    const int limit = wheel.maxAdsCount;
    Play("tap SpinhouseButton");
    // The final 0 stands for the next day: the count is set to the limit and the play time to one
    // second before the day ends, and after 1.1 seconds the count must be 0 again.
    for (const int watched : {limit - 1, limit, limit + 1, 0}) {
        SCOPED_TRACE(watched);
        if (watched == 0) {
            data.spinhouseAdsCount = limit;
            data.sumOfPlayTime = TimeManager::kDay - 1;
            Play("wait 1.1");
            EXPECT_EQ(data.spinhouseAdsCount, 0);
        }
        data.spinhouseAdsCount = watched;
        const int spins = data.spinhousePlayCount;
        Play("tap VideoSpinButton\nwait 5");
        const bool spun = watched < limit;
        EXPECT_EQ(data.spinhousePlayCount, spins + spun);
        EXPECT_EQ(data.spinhouseAdsCount, watched + spun);
        if (spun) {
            EXPECT_THAT(wheel.adsTicketButtonText->text, testing::EndsWith(fmt::format(" {}/{}", watched + 1, limit)));
            Play("tap RewardListPopup/Confirm");
        }
    }
}

TEST_F(Spinhouse, NewPrizesCostTheirWholePrice)
{
    const int price = wheel.resetRubyPrice;
    Play("tap SpinhouseButton");
    for (const int rubies : {price - 1, price, price + 1}) {
        SCOPED_TRACE(rubies);
        data.currentRuby = static_cast<float>(rubies);
        // Buying new prizes moves the wheel's own clock on by one whole day; a refusal leaves both
        // the day and the rubies as they were.
        const auto wheelDay = [&] { return std::floor(data.spinhouseTime / TimeManager::kDay); };
        const float day = wheelDay();
        Play("tap NewPrizesButton");
        const bool sold = rubies >= price;
        EXPECT_EQ(data.currentRuby, sold ? rubies - price : rubies);
        EXPECT_EQ(wheelDay(), day + sold);
        Play("wait 2.5");
    }
}

// As in the market: before the tap, and while the wheel stays open as the wallet changes.
TEST_F(Spinhouse, ItsPricesShowWhetherTheyCanBePaid)
{
    const auto payable = [](std::string_view price) {
        EXPECT_GE(std::stof(ReadValue(fmt::format("contrast:{}", price))), 4.5f) << price << " reads on its plate";
        return ShownPayable(price);
    };
    const int price = wheel.resetRubyPrice;
    data.currentNormalTicket = 0;
    data.currentRuby = static_cast<float>(price - 1);
    Play("tap SpinhouseButton\nwait 0.5");
    EXPECT_FALSE(payable("TicketSpinButton/Price"));
    EXPECT_FALSE(payable("NewPrizesButton/Price"));

    data.currentNormalTicket = 1;
    data.currentRuby = static_cast<float>(price);
    // The balances were written directly, so the panel is closed and opened again before it is
    // read. The purchases further down must change the prices while it stays open.
    Play("tap SpinhousePanel/Close\ntap SpinhouseButton\nwait 0.5");
    EXPECT_TRUE(payable("TicketSpinButton/Price"));
    EXPECT_TRUE(payable("NewPrizesButton/Price"));

    Play("tap NewPrizesButton\nwait 0.5");
    EXPECT_FALSE(payable("NewPrizesButton/Price"));
    EXPECT_TRUE(payable("TicketSpinButton/Price"));
    Play("tap TicketSpinButton\nwait 0.5");
    EXPECT_FALSE(payable("TicketSpinButton/Price"));
}

TEST_F(Spinhouse, TheSetsTakeTurnsByDayEvenWhileHidden)
{
    session.Wait(3); // A pause during start-up is ignored.
    for (int day = 1; day <= 5; ++day) {
        session.Away(TimeManager::kDay);
        // Day 5 comes back to set 0, so the five rounds reach indices 0 to 4 and the wrap. The
        // wheel's panel is not opened in this test.
        EXPECT_EQ(wheel.yellowPanel.itemIndex, wheel.spinhouseItemInfo[day % 5].yellowItemIndex);
    }
}

} // namespace
} // namespace qw
