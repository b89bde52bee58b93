/*
 * Plays the card draws, the gift panel and the stage badges through scripted taps and direct
 * calls, then reads saved counters and which objects are shown. The draw tests start with the draw
 * screen open, and some steer luck by setting KexoPlayerGachaCount just below a draw with a
 * guaranteed card. Scripts pause between steps because cards turn and waits run out in game time.
 */
#include "core/data_manager.h"
#include "edition/kexo_achievement_manager.h"
#include "edition/kexo_gacha_panel.h"
#include "edition/kexo_static_manager.h"
#include "platform/base/numbers.h"
#include "platform/services/channel_service.h"
#include "platform/ui/text.h"
#include "support/game_test.h"

namespace qw {
namespace {

using CardType = CardDrawingSystem::CardType;

class LuckyDraw : public GameTest {
protected:
    LuckyDraw() { Play("tap LuckyDrawButton\nwait 0.5"); }
};

TEST_F(LuckyDraw, GuaranteesFallOnTheirDrawsAndChanceFollowsTheWeights)
{
    constexpr int kDraws = 20'000;
    std::map<CardType, double> share;
    CardDrawingSystem& system = FindComponent<CardDrawingSystem>();
    // Of 20,000 draws 401 are guaranteed, the 10th and 400 multiples of 50. That leaves 19,599 to
    // chance, which the factor 0.98 takes as 19,600.
    for (int number = 1; number <= kDraws; ++number) {
        const auto [type, fragments, isGuaranteed] = system.DrawCard();
        ASSERT_EQ(isGuaranteed, number == 10 || number % 50 == 0) << number;
        ASSERT_EQ(fragments, number % 100 == 0 ? 2 : 0) << number;
        if (isGuaranteed)
            ASSERT_EQ(type, CardType::Coupon198);
        else
            share[type] += 1 / (kDraws * 0.98);
    }
    // At a weight of 0.5 the standard deviation is about 0.0036, so the margin is over four
    // deviations wide and chance alone rarely breaks it.
    EXPECT_NEAR(share[CardType::Coupon6], 0.5, 0.015);
    EXPECT_NEAR(share[CardType::UniversalCoin5], 0.1, 0.01);
    EXPECT_NEAR(share[CardType::FreeAdFragment], 0.01, 0.004);
}

TEST_F(LuckyDraw, ClaimThenDoublePaysThreeTimesAndRepeatedTouchesNothingMore)
{
    // From 99 the tap makes the 100th draw, which surely gives 198 coupons and 2 fragments. The
    // claim pays them once and the doubling twice more, hence 594 and 6; the repeated calls must
    // add nothing.
    Play(R"(set pref:KexoPlayerGachaCount 99
            tap DrawOneButton
            call KexoGachaStoreManager.FreeOneGacha
            call KexoGachaStoreManager.TenGachaCallBack
            expect pref:KexoPlayerGachaCount == 100
            wait 0.5
            expect shown:One/Done == false
            tap One/Claim
            expect pref:KexoCouponCount == 198
            call KexoGachaPanel.OneAdsDouble
            call KexoGachaPanel.OneAdsDouble
            wait 1
            expect pref:KexoAllCouponCount == 594
            expect pref:KexoFreeAdFragmentCount == 6
            tap One/Done
            until text:LuckyDraw/Wait == 1:05 60
            call KexoGachaStoreManager.FreeOneGacha
            expect shown:DrawnCards == false
            set pref:KexoOneGachaNextTime soon
            wait 1
            tap DrawOneButton
            expect shown:DrawnCards == true)");
}

TEST_F(LuckyDraw, TheWaitForTheNextFreeCardCountsDownInMinutesAndTwoDigitSeconds)
{
    Play("tap DrawOneButton\nwait 0.5\ntap One/Card\nwait 1\ntap One/Claim\ntap One/Done");
    const Text& wait = ObjectAt("LuckyDraw/Wait").Require<Text>();
    std::vector<std::string> shown;
    for (int second = 0; second < 125; ++second) {
        // Only changes are stored, so the last entry is the text still standing at the end, which
        // must be empty once the wait is over.
        if (shown.empty() || shown.back() != wait.text)
            shown.push_back(wait.text);
        session.Wait(1);
    }
    EXPECT_THAT(shown, testing::Each(testing::AnyOf("", testing::MatchesRegex("[0-2]:[0-5][0-9]"))));
    for (const char* text : {"1:50", "1:05", "1:00", "0:59", "0:09", "0:01"})
        EXPECT_THAT(shown, testing::Contains(text));
    EXPECT_EQ(shown.back(), "");
}

TEST_F(LuckyDraw, TenCardsAreTurnedBeforeTheyAreCreditedAndALateVideoDoublesNoOtherDraw)
{
    Play("tap DrawTenButton\nwait 1\ntap Ten/Claim\nwait 1");
    EXPECT_EQ(Kexo::kCoupons.Get(), 0);
    Play("tap Ten/Claim");
    int coupons = 0;
    // Coupon types come first in CardType, up to Coupon648; other cards add 0 here. The tenth draw
    // is guaranteed, so the sum reaches at least 198.
    for (const auto& card : FindComponent<KexoGachaPanel>("DrawnCards").cardDrawResults)
        coupons += card.CardType <= CardType::Coupon648 ? CardDrawingSystem::WorthOf(card.CardType) : 0;
    EXPECT_GE(coupons, 198);

    // The doubling is asked for the first draw, which is then closed and replaced by another.
    // Neither may be paid for it, so the counter stays at the first sum.
    Play(R"(call KexoGachaPanel.TenAdsDouble
            call KexoGachaPanel.SetActive false
            call KexoGachaStoreManager.TenGachaCallBack
            wait 1)");
    EXPECT_EQ(Kexo::kCoupons.Get(), coupons);
}

TEST_F(LuckyDraw, TheHintToTurnCardsGoesOnceEveryCardIsTurned)
{
    Play(R"(tap DrawOneButton
            wait 0.5
            expect shown:One/Hint == true
            tap One/Card
            wait 1
            expect shown:One/Hint == false
            tap One/Claim
            tap One/Done
            tap DrawTenButton
            wait 0.5
            expect shown:Ten/Hint == true
            tap Ten/Card3
            wait 1
            expect shown:Ten/Hint == true
            tap Ten/Claim
            wait 1
            expect shown:Ten/Hint == false)");
}

TEST_F(LuckyDraw, CardsLeftOnTheTableAreClaimedWhenTheGameIsPutAwayOrQuits)
{
    // Both draws hold the guaranteed card of the 50th draw.
    Play("set pref:KexoPlayerGachaCount 40\ntap DrawTenButton\nwait 1");
    session.Away(60);
    const int afterTen = Kexo::kCouponsEverDrawn.Get();
    EXPECT_GE(afterTen, 198);
    Play("expect shown:Ten/Result == true\ncall KexoGachaPanel.SetActive false");

    // A single card makes the gain exactly 198, while the ten before could hold further coupons,
    // hence the lower bound there.
    Play("set pref:KexoPlayerGachaCount 49\nset pref:KexoOneGachaNextTime soon\ntap DrawOneButton\nwait 1");
    session.Restart();
    EXPECT_EQ(Kexo::kCouponsEverDrawn.Get(), afterTen + 198);
}

TEST_F(LuckyDraw, FragmentsBuyDrawsWithoutVideos)
{
    // The price is 365 fragments: 364 only bring up the hint, while 365 are spent down to 0.
    Play(R"(set pref:KexoFreeAdFragmentCount 364
            tap RemoveAdsButton
            wait 0.5
            tap FewFragmentsHint/Close
            set pref:KexoFreeAdFragmentCount 365
            tap RemoveAdsButton
            expect pref:KexoFreeAdFragmentCount == 0
            call KexoGachaStoreManager.AdsTenGacha
            expect shown:DrawnCards == true)");
}

using Edition = GameTest;

TEST_F(Edition, AGiftOfNothingKnownFailsAndCountersSaturate)
{
    const auto staysOpenAfter = [&](const RedeemResult& answer) {
        Play("call KexoGiftPanel.SetActive true\ncall KexoGiftPanel.GetKexoCanpon");
        ChannelService::Current().redeemHandler(answer);
        return ObjectAt("GiftPanel").IsActive();
    };
    // An unknown kind, a negative amount and a status that differs only in its capital letter
    // leave the panel open and pay nothing.
    EXPECT_TRUE(staysOpenAfter({5, "gold", "success"}));
    EXPECT_TRUE(staysOpenAfter({-5, "qvdbq", "success"}));
    EXPECT_TRUE(staysOpenAfter({5, "qvdbq", "Success"}));
    EXPECT_EQ(Kexo::kCoupons.Get(), 0);
    // This fills the counter to kHighestCount, and the 5 after it must neither overflow nor be
    // refused.
    EXPECT_FALSE(staysOpenAfter({INT_MAX, "qvdbq", "success"}));
    EXPECT_FALSE(staysOpenAfter({5, "qvdbq", "success"}));
    EXPECT_EQ(Kexo::kCoupons.Get(), kHighestCount);
}

TEST_F(Edition, ABadgeIsGreetedOnceAndOnlyOnItsVeryStage)
{
    struct Case {
        int stage, level;
        bool greeted;
    };
    // Stage 151 has level 4 but lies past the stage where that badge begins, so it brings no
    // greeting.
    for (const auto& [stage, level, greeted] :
         {Case{19, 0, false}, {20, 1, true}, {20, 1, false}, {151, 4, false}, {2000, 10, true}, {5000, 10, false}}) {
        // A popup left open by the case before would pass for a new greeting.
        ObjectAt("NewBadgePopup").SetActive(false);
        DataManager::Instance().currentStage = stage;
        KexoStaticManager::KexoPassLevelEvent.Invoke();
        EXPECT_EQ(KexoAchievementManager::GetUnlockAchievementLevel(), level);
        EXPECT_EQ(ObjectAt("AchievementIcon").IsActive(), level > 0);
        EXPECT_EQ(ObjectAt("NewBadgePopup").IsActive(), greeted) << stage;
    }
}

} // namespace
} // namespace qw
