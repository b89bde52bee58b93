/*
 * Hands out two lobby rewards: gifts that unlock with play time, and gold that can be collected
 * again after a cool-down. Progress is held in DataManager, and the methods here read it to redraw
 * timers, boxes and buttons. Claiming a gift marks it as taken, grants the item and moves the
 * lobby timer on to the next gift. Collecting gold sets the remaining wait and starts a routine
 * that counts it down second by second, refreshing the button at each step.
 */
#include "lobby/play_reward_manager.h"

#include "core/data_manager.h"
#include "core/sound_manager.h"
#include "core/time_manager.h"
#include "edition/kexo_store.h"
#include "lobby/common_item_slot.h"
#include "lobby/main_manager.h"
#include "lobby/reward_lists.h"
#include "market/ads_manager.h"
#include "platform/animation/animator.h"
#include "platform/base/numbers.h"
#include "platform/content/describe.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tables/stage_info_manager.h"
#include "tables/translation.h"
#include "tables/ui_reference.h"

namespace qw {
namespace {

// Counted down by 1 per second, so 600 is ten minutes.
constexpr float kGoldCoolDown = 600;
constexpr int kGoldPriceInCoins = 1;
constexpr Vec2 kConfettiOffset{0, 1};
// The animator parameter shared by the gift boxes and both lobby buttons.
constexpr std::string_view kReady = "activate";

} // namespace

QW_DESCRIBE_RECORD(PlayRewardManager::PlayRewardGiftInfo)
{
    QW_FIELDS(leftTime, itemIndex, itemAmount);
}

QW_DESCRIBE_RECORD(PlayRewardManager::PlayRewardGiftRef)
{
    QW_FIELDS(giftGB, giftTimerText, rewardItemSlot);
}

QW_DESCRIBE(PlayRewardManager)
{
    QW_FIELDS(lobbyTimerText, titleText, mainTimerText, playRewardGiftRef, playRewardGiftInfo, giftButtonAnimator);
    QW_FIELDS(goldRewardButtonAnimator, goldRewardTitleText, goldRewardLobbyTimerText, goldRewardAmountText,
              goldRewardGetButton, goldRewardGetButtonImage, goldRewardGetButtonText, rewardGoldOffset);
    QW_STATE(currentRewardIndex);
    QW_OPERATIONS(ResetCurrentRewardIndex, InitPlayRewardPanel, ResetPlayRewardGift, PlayRewardTimer, ReturnGiftTimer,
                  GetGiftAvailable, ClickGiftBox, ResetPlayRewardGetData);
    QW_OPERATIONS(GoldRewardTimer, CalculateGoldRewardAmount, InitGoldRewardPanel, WatchVideoToGetGoldReward,
                  SuccessToGetGoldReward, StartReduceGoldRwardTimer);
}

// The other methods use one index for the gifts, their boxes and the playRewardGet flags, so the
// three must be equally long.
void PlayRewardManager::Validate() const
{
    const size_t gifts = FindComponent<DataManager>().playRewardGet.size();
    Expect(playRewardGiftInfo.size() == gifts && playRewardGiftRef.size() == gifts,
           "a gift and a box for each entry of the record's playRewardGet");
    ValidateRows("playRewardGiftInfo", playRewardGiftInfo,
                 [](const PlayRewardGiftInfo& gift, int) { ValidateReward(gift.itemIndex, gift.itemAmount); });
}

void PlayRewardManager::OnCreate()
{
    mainManager = &FindComponent<MainManager>();
}

void PlayRewardManager::OnStart()
{
    ResetCurrentRewardIndex();
    // Picks up a cool-down that had not run out, continuing from the stored remainder instead of a
    // full 600.
    if (DataManager::Instance().goldRewardTime > 0)
        RestartCoolDown();
}

// The index is derived from playRewardGet, so this must run after every change to those flags.
void PlayRewardManager::ResetCurrentRewardIndex()
{
    currentRewardIndex = FirstUnclaimed(DataManager::Instance().playRewardGet);
}

void PlayRewardManager::InitPlayRewardPanel()
{
    ResetPlayRewardGift();
    titleText->text = Tr(GeneralText::PlayGifts);
    PlayRewardTimer(DataManager::Instance().sumOfPlayTime);
}

void PlayRewardManager::ResetPlayRewardGift()
{
    for (size_t i = 0; i < playRewardGiftRef.size(); ++i) {
        const PlayRewardGiftRef& box = playRewardGiftRef[i];
        const bool taken = DataManager::Instance().playRewardGet[i];
        // A box and its item slot exclude each other: a taken gift shows what was received, an
        // open one shows its box and timer.
        box.giftGB->SetActive(!taken);
        box.rewardItemSlot->SetActive(taken);
        if (taken)
            mainManager->FillItemSlot(*box.rewardItemSlot, playRewardGiftInfo[i].itemIndex,
                                      playRewardGiftInfo[i].itemAmount);
    }
}

// The argument feeds only the clock in the popup. The waits are measured against
// playRewardPlayTime, which ResetPlayRewardGetData can set back to zero on its own.
void PlayRewardManager::PlayRewardTimer(float currentTime)
{
    const DataManager& data = DataManager::Instance();
    const auto showWait = [&](int gift, Text& timer, Animator& animator) {
        // With no gift left the need is 0, which leaves the timer text empty. That would also
        // count as available, so the animator line tests for kNone again to keep the button still.
        const float needed = gift == kNone ? 0 : playRewardGiftInfo[gift].leftTime;
        timer.text = ReturnGiftTimer(needed, data.playRewardPlayTime);
        animator.SetBool(kReady, gift != kNone && GetGiftAvailable(needed, data.playRewardPlayTime));
    };
    showWait(currentRewardIndex, *lobbyTimerText, *giftButtonAnimator);
    mainTimerText->text = TimeManager::Return24HoursClockwiseTimer(currentTime);
    // Taken gifts are skipped, as their boxes are hidden. Each box object must carry an Animator.
    for (int gift = 0; gift < std::ssize(playRewardGiftRef); ++gift)
        if (const PlayRewardGiftRef& box = playRewardGiftRef[gift]; !data.playRewardGet[gift])
            showWait(gift, *box.giftTimerText, box.giftGB->Require<Animator>());
}

// Empty once the gift is ready. Otherwise each part is padded to two digits, so 2 minutes and 5
// seconds read 02:05.
std::string PlayRewardManager::ReturnGiftTimer(float maxLeftTime, float currentLeftTime)
{
    if (GetGiftAvailable(maxLeftTime, currentLeftTime))
        return {};
    const float left = maxLeftTime - currentLeftTime;
    return fmt::format("{:02}:{:02}", TimeManager::ReturnLeftMinutesOverSixtyMinute(left),
                       TimeManager::ReturnLeftSeconds(left));
}

bool PlayRewardManager::GetGiftAvailable(float maxLeftTime, float currentLeftTime)
{
    // Reaching the time exactly is enough: 300 needed and 300 played is ready, 299 played is not.
    return maxLeftTime - currentLeftTime <= 0;
}

void PlayRewardManager::ClickGiftBox(int index)
{
    DataManager& data = DataManager::Instance();
    const PlayRewardGiftInfo& gift = playRewardGiftInfo.at(index);
    // Refuses a gift already taken as well as one whose time has not come, so a second press
    // grants nothing.
    if (data.playRewardGet[index] || !GetGiftAvailable(gift.leftTime, data.playRewardPlayTime)) {
        SoundManager::Instance().ErrorSound();
        return;
    }
    SoundManager::Instance().ClapSound();
    mainManager->ActivateConfetti(mainManager->mainCamera->Position() + kConfettiOffset);
    // Set before the refreshes below, because both the boxes and the next index are worked out
    // from this flag.
    data.playRewardGet[index] = true;
    mainManager->GetItem(gift.itemIndex, gift.itemAmount);
    ResetPlayRewardGift();
    mainManager->ResetLobbyResourceText();
    ResetCurrentRewardIndex();
}

// Starts the gifts over: all become unclaimed and must be waited for in full. sumOfPlayTime is
// left as it is.
void PlayRewardManager::ResetPlayRewardGetData()
{
    DataManager& data = DataManager::Instance();
    std::ranges::fill(data.playRewardGet, false);
    data.playRewardPlayTime = 0;
    ResetCurrentRewardIndex();
    // The popup may be open.
    ResetPlayRewardGift();
}

// Only displays the remaining time and does not reduce it; the routine below does that and calls
// this after each step.
void PlayRewardManager::GoldRewardTimer()
{
    const float left = DataManager::Instance().goldRewardTime;
    const bool ready = left <= 0;
    const UIReference& look = *UIReference::instance;
    goldRewardLobbyTimerText->text = ready ? "" : TimeManager::ReturnMinuteSecondTimer(left);
    goldRewardGetButton->interactable = ready;
    goldRewardGetButtonImage->sprite = ready ? look.Btn_Basic : look.Btn_Basic_Disabled;
    goldRewardButtonAnimator->SetBool(kReady, ready);
}

float PlayRewardManager::CalculateGoldRewardAmount() const
{
    // rewardGoldOffset is a factor, not an addend: 2 would double the stage's gold.
    return StageInfoManager::CalculateRewardGoldByStageLevel(DataManager::Instance().currentStage) * rewardGoldOffset;
}

void PlayRewardManager::InitGoldRewardPanel()
{
    goldRewardTitleText->text = Tr(GeneralText::GoldReward);
    goldRewardAmountText->text = FormatWhole(CalculateGoldRewardAmount());
    goldRewardGetButtonText->text = Tr(GeneralText::CollectGold);
}

void PlayRewardManager::WatchVideoToGetGoldReward()
{
    SoundManager::Instance().ClickSound();
    // When the coin cannot be spent, the shortage popup opens and no reward is requested. The gold
    // itself is added in SuccessToGetGoldReward.
    if (!Kexo::TrySpend(Kexo::kUniversalCoins, kGoldPriceInCoins)) {
        mainManager->KexoOpenNotEnoughResourcePopup();
        return;
    }
    AdsManager::Instance().ShowRewardAds(AdsManager::GoldReward);
}

void PlayRewardManager::SuccessToGetGoldReward()
{
    SoundManager::Instance().SuccessSound();
    DataManager& data = DataManager::Instance();
    // Must be raised before RestartCoolDown, since the routine ends at once when nothing is left
    // to count.
    data.goldRewardTime += kGoldCoolDown;
    AddSaturating(data.currentGold, CalculateGoldRewardAmount());
    mainManager->ResetLobbyResourceText();
    RestartCoolDown();
}

// The button is back during the last count-down's final wait, so that one may still be running.
void PlayRewardManager::RestartCoolDown()
{
    coolDown_.Stop();
    coolDown_ = StartRoutine(StartReduceGoldRwardTimer());
}

Routine PlayRewardManager::StartReduceGoldRwardTimer()
{
    // A reference into DataManager, so each step updates the stored time and a later start can
    // resume from it.
    float& left = DataManager::Instance().goldRewardTime;
    while (left > 0) {
        // The first second is taken off before any waiting, so 600 shows as 599 straight away and
        // reaches 0 after 599 waits. The lower bound turns a remainder such as 0.4 into 0 instead
        // of a negative time.
        left = std::max(left - 1, 0.0f);
        GoldRewardTimer();
        co_await RealSeconds{1};
    }
}

} // namespace qw
