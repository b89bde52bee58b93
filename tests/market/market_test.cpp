/*
 * Plays the market screens through scripted taps and direct calls to MarketManager, then compares
 * what the player owns with what the screen shows. The fixture refers to the shared DataManager,
 * which holds the wallet, the stock and a play-time clock in seconds, and to the MarketManager of
 * the loaded scene. Tests write into that data first and then open a tab, refresh the slots or let
 * time pass, because prices, limits and labels follow from it.
 */
#include "core/data_manager.h"
#include "core/record_repair.h"
#include "core/time_manager.h"
#include "market/daily_pack_slot.h"
#include "market/market_manager.h"
#include "platform/base/content_error.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "playtest/values.h"
#include "support/game_test.h"
#include "support/price_colour.h"
#include "tables/ui_reference.h"

#include <fmt/format.h>

namespace qw {
namespace {

using testing::ElementsAre;

class MarketTest : public GameTest {
protected:
    // The clock is set before the taps so that the goods come up for the requested day. The extra
    // 10 seconds keep the time clear of the day's edge.
    void OpenBlackMarketOn(int day)
    {
        data.sumOfPlayTime = day * TimeManager::kDay + 10;
        Play("tap MarketButton\ntap MarketTab4");
    }

    std::vector<std::string> Prices() const
    {
        std::vector<std::string> prices;
        for (const GeneralSlotInfo& goods : market.blackmarketSlotInfo)
            prices.push_back(goods.priceString);
        return prices;
    }

    DataManager& data = DataManager::Instance();
    MarketManager& market = FindComponent<MarketManager>();
};

TEST_F(MarketTest, TheBlackMarketFollowsTheDay)
{
    const std::vector<GeneralSlotInfo>& goods = market.blackmarketSlotInfo;
    OpenBlackMarketOn(0);
    EXPECT_THAT(Prices(), ElementsAre("10", "25", "10", "60", "100", "100"));
    EXPECT_EQ(goods[1].rewardArrowID, 29);
    EXPECT_EQ(goods[2].rewardType, StageRewardType::Rune);
    EXPECT_EQ(goods[2].rune.runePerkID, 8);

    // Exactly five days, with nothing added, already counts as day 5. The slots are refilled by a
    // direct call because no frame runs between the change of the clock and the check.
    data.sumOfPlayTime = 5 * TimeManager::kDay;
    market.SetBlackmarketSlotInfo();
    EXPECT_THAT(Prices(), ElementsAre("60", "150", "400", "500", "250", "220"));
    EXPECT_EQ(goods[1].rewardArrowID, 50);
    EXPECT_EQ(goods[3].rewardArrowID, 77);
    EXPECT_THAT(goods[2].packItemInfo.itemIndex, ElementsAre(Item::UltimateBook));
    EXPECT_THAT(goods[4].packItemInfo.itemAmount, ElementsAre(150));
}

TEST_F(MarketTest, PricesRiseUntilTheDayEndsUnderTheOpenPopup)
{
    data.currentRuby = 100;
    OpenBlackMarketOn(0);
    // Each purchase raises the price by 10: the first costs 10 and the second 20, which leaves 70
    // of the 100 rubies and shows 30 for the next.
    Play("tap Ware0\nwait 0.5\ntap GoodsPanel/Buy\nwait 2\ntap GoodsPanel/Buy\nexpect text:Ware0/Price == 30");
    EXPECT_EQ(data.currentRuby, 70);
    EXPECT_EQ(data.currentHaveArrowCount, 3);

    // The wait crosses into day 1, whose first price is 25. The raised price of 30 ends with its
    // day, and so does the popup that offered the old goods.
    data.sumOfPlayTime = TimeManager::kDay - 1;
    Play("wait 1.1\nexpect text:Ware0/Price == 25\nexpect shown:GoodsPopup == false");
}

TEST_F(MarketTest, RubiesBuyOnlyWhenTheyCoverTheWholePrice)
{
    OpenBlackMarketOn(0);
    const GeneralSlotInfo& goods = market.blackmarketSlotInfo[0];
    const int arrows = data.currentHaveArrowCount;
    data.currentRuby = 9;
    market.PurchaseMarketItem(goods, 0);
    EXPECT_EQ(data.currentRuby, 9);
    EXPECT_EQ(data.currentHaveArrowCount, arrows);

    data.currentRuby = 10;
    market.PurchaseMarketItem(goods, 0);
    EXPECT_EQ(data.currentRuby, 0);
    EXPECT_EQ(data.currentHaveArrowCount, arrows + 1);
}

TEST_F(MarketTest, AFullCollectionIsNotChargedFor)
{
    data.currentRuby = 100;
    // With the maximum equal to the current count there is no free place, while 100 rubies would
    // pay for both goods, so nothing but the full collection can stop the sale. Slot 0 holds an
    // arrow and slot 2 a rune.
    data.maxHaveArrowCount = data.currentHaveArrowCount;
    data.maxHaveRuneCount = data.currentHaveRuneCount;
    OpenBlackMarketOn(0);
    for (const int slot : {0, 2})
        market.PurchaseMarketItem(market.blackmarketSlotInfo[slot], slot);
    EXPECT_EQ(data.currentRuby, 100);
}

TEST_F(MarketTest, ALimitedSlotSellsUpToItsLimitAndNoFurther)
{
    constexpr int slot = 2;
    const int limit = market.consumableSlotInfo[slot].purchaseLimitMaxCount;
    data.currentRuby = 1000;
    Play("tap MarketButton");
    // Only the first round starts below the limit. The last one starts beyond it, which a plain
    // test for equality would let through.
    for (const int bought : {limit - 1, limit, limit + 1}) {
        SCOPED_TRACE(bought);
        data.consumablePurchasedCount[slot] = bought;
        data.currentBattery = 0;
        Play("tap MarketTab3\ntap Supply2\nwait 0.5");
        const bool onSale = bought < limit;
        EXPECT_EQ(market.generalPopupPurchaseButton->interactable, onSale);
        EXPECT_THAT(ReadValue("text:Supply2/Limit"), testing::EndsWith(fmt::format("\n{}/{}", bought, limit)));
        Play("tap GoodsPanel/Buy\nwait 2");
        EXPECT_EQ(data.currentBattery, onSale);
        EXPECT_EQ(data.consumablePurchasedCount[slot], bought + onSale);
        // The one successful purchase brings the count up to the limit, so the button is off after
        // each round.
        EXPECT_FALSE(market.generalPopupPurchaseButton->interactable);
        Play("tap GoodsPanel/Cancel");
    }
}

TEST_F(MarketTest, TheBlackMarketSellsIntoTheLastFreePlace)
{
    data.currentRuby = 1000;
    OpenBlackMarketOn(0);
    // The maximum is measured from the current count in each round, so what the first round sells
    // does not upset the second. With one place both goods are sold and with none neither, which
    // makes free the expected gain as well.
    for (const int free : {1, 0}) {
        SCOPED_TRACE(free);
        data.maxHaveArrowCount = data.currentHaveArrowCount + free;
        data.maxHaveRuneCount = data.currentHaveRuneCount + free;
        const int arrows = data.currentHaveArrowCount;
        const int runes = data.currentHaveRuneCount;
        for (const int slot : {0, 2})
            market.PurchaseMarketItem(market.blackmarketSlotInfo[slot], slot);
        EXPECT_EQ(data.currentHaveArrowCount, arrows + free);
        EXPECT_EQ(data.currentHaveRuneCount, runes + free);
    }
}

TEST_F(MarketTest, TheNewcomerPackOpensARowForEachThroneLevelReached)
{
    // Three steps of the throne take 10000 experience.
    const struct {
        float exp;
        int row;
        bool open;
    } cases[] = {{9999, 2, true}, {9999, 3, false}, {10000, 3, true}, {10000, 4, false}, {10001, 4, false}};
    // The button needs both the purchase and the throne level, but the lock follows the throne
    // alone: without the pack, a row can be unlocked and its reward still out of reach.
    for (const bool bought : {false, true}) {
        data.freshmeatPackPurchasedCount = bought;
        for (const auto& [exp, row, open] : cases) {
            SCOPED_TRACE(fmt::format("row {} at {} experience, bought {}", row, exp, bought));
            data.accumulatedThroneExp = exp;
            Play("tap MarketButton\ntap MarketTab0\ntap PackTab4");
            EXPECT_EQ(market.freshmeatPackRewardRef[row].button->interactable, open && bought);
            EXPECT_EQ(ReadValue(fmt::format("shown:Ranks/Rank{}/Lock", row)), open ? "false" : "true");
            Play("tap MarketFrame/Back\nwait 1");
        }
    }
}

TEST_F(MarketTest, EachLimitEndsWithItsOwnTerm)
{
    // A daily, a weekly, a monthly, an eternal and an unlimited slot.
    std::vector<int>& bought = data.consumablePurchasedCount;
    // Sets each count to 1 and the clock to one second before the given day, then waits until that
    // day has begun. A 0 in the result marks a count that was cleared.
    const auto afterDayBegins = [&](int day) {
        std::ranges::fill(bought, 1);
        data.sumOfPlayTime = day * TimeManager::kDay - 1;
        Play("wait 1.1");
        return std::array{bought[2], bought[7], bought[12], bought[13], bought[3]};
    };
    EXPECT_THAT(afterDayBegins(1), ElementsAre(0, 1, 1, 1, 1));
    EXPECT_THAT(afterDayBegins(7), ElementsAre(0, 0, 1, 1, 1));
    // Day 30 begins a month but not a week, since 30 is not a multiple of 7, so the weekly count
    // stays.
    EXPECT_THAT(afterDayBegins(30), ElementsAre(0, 1, 0, 1, 1));
}

TEST_F(MarketTest, ADailyPacksDaysStayDueAcrossEveryWrapOfTheClock)
{
    constexpr int pack = MarketManager::DailyRubyPack;
    const int lastDay = std::ssize(market.dailyRubyPackInfo.packItemInfo) - 1;
    std::ranges::fill(data.dailyRewardGet, true);
    data.dailyRubyPackPurchasedCount = 1;
    data.dailyRubyPackPurchasedInitTime = data.sumOfPlayTime = 95 * TimeManager::kDay + 10;
    // Absences add up over the calls: 3 days, then 7, then 117 and finally 367. The order of the
    // checks therefore matters.
    const auto dueAfter = [&](int daysAway) {
        Play(fmt::format("away {}\nwait 1.1", daysAway * TimeManager::kDay));
        return MarketManager::CalculateDailyPackPassedDay(pack);
    };
    EXPECT_EQ(dueAfter(3), 3);
    EXPECT_EQ(dueAfter(4), 7);
    // The exact number is left open after so long an absence. It must not fall below the last day,
    // or rewards already due would be closed again.
    EXPECT_GE(dueAfter(110), lastDay);
    EXPECT_GE(dueAfter(250), lastDay);

    // Saved at a moment like this one, the purchase loads unchanged.
    EXPECT_TRUE(IsSound(data));
    Play("tap MarketButton\ntap MarketTab0\ntap PackTab1\ntap PackPage/CalendarButton\nwait 0.5");
    EXPECT_TRUE(market.dailyPackSlotList.at(lastDay)->getButton->interactable);
}

TEST_F(MarketTest, GoodsThatCouldNotBeDeliveredAreRefused)
{
    // This refers to the slot inside the market, so assigning to it replaces what Validate
    // examines. The faulty copies are taken before the first replacement.
    GeneralSlotInfo& goods = market.consumableSlotInfo[2];
    std::vector<GeneralSlotInfo> faulty(4, goods);
    faulty[0].priceUnit = PriceUnit::Cash;
    faulty[1] = market.consumableSlotInfo[0];
    faulty[2].rewardType = StageRewardType::Arrow;
    faulty[3].priceString = "ten";
    EXPECT_NO_THROW(market.Validate());
    for (const GeneralSlotInfo& fault : faulty) {
        goods = fault;
        EXPECT_THROW(market.Validate(), ContentError);
    }
}

TEST_F(MarketTest, EachPriceShowsWhetherItCanBePaid)
{
    struct Case {
        const char *tab, *price;
        bool payableWhenPoor;
    };
    const Case cases[] = {
        {"MarketTab3", "Supply2/Price", true},  // 15 rubies
        {"MarketTab3", "Supply3/Price", false}, // 60 rubies
        {"MarketTab3", "Supply0/Price", false}, // a coin
        {"MarketTab3", "Supply13/Price", true}, // a visit
        {"MarketTab2", "Rubies0/Price", false}, // 48 coupons
        {"MarketTab1", "Bundle0/Price", false}, // coupons
        {"MarketTab4", "Ware0/Price", true},    // 10 rubies
        {"MarketTab4", "Ware3/Price", false},   // 60 rubies
    };
    OpenBlackMarketOn(0);
    // The rich round comes last and ends on the black market tab, so the steps after the loop
    // start with 100 rubies and that tab open.
    for (const bool rich : {false, true}) {
        // The poor wallet equals the price of 15 rubies, so that case also checks the exact
        // boundary.
        data.currentRuby = rich ? 100 : 15;
        Play(rich ? "set pref:KexoCouponCount 5000\nset pref:KexoUniversalCoin 1"
                  : "set pref:KexoCouponCount 0\nset pref:KexoUniversalCoin 0");
        for (const auto& [tab, price, payableWhenPoor] : cases) {
            Play(fmt::format("tap {}", tab));
            EXPECT_EQ(ShownPayable(price), rich || payableWhenPoor)
                << price << (rich ? " with the means" : " without them");
        }
    }

    // The purchase popup says the same, and both follow the wallet while they are open.
    Play("tap Ware3\nwait 0.5");
    EXPECT_TRUE(ShownPayable("GoodsPanel/Buy/Price"));
    Play("tap GoodsPanel/Buy\nwait 2");
    // Of the 100 rubies 60 are spent, and the remaining 40 cover neither the same goods again nor
    // Ware4 at 100.
    EXPECT_EQ(data.currentRuby, 40);
    EXPECT_FALSE(ShownPayable("GoodsPanel/Buy/Price"));
    EXPECT_FALSE(ShownPayable("Ware4/Price"));
    Play(R"(tap GoodsPanel/Cancel
            set DataManager.currentRuby 500
            call MarketManager.ResetResourceText
            tap ExchangeButton
            wait 0.5)");
    EXPECT_TRUE(ShownPayable("ExchangePopup/Exchange/Price"));
    Play("tap ExchangePopup/Exchange\nwait 2");
    EXPECT_FALSE(ShownPayable("ExchangePopup/Exchange/Price"));
    // Ware0 costs 10, so the exchange must leave fewer than 10 of the 500 rubies.
    EXPECT_FALSE(ShownPayable("Ware0/Price"));
}

} // namespace
} // namespace qw
