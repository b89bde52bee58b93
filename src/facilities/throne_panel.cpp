/*
 * Runs the throne's panel, its daily reward and the marker that calls the player to it. The
 * drawing methods read experience and the claimed flag from DataManager each time, so whatever
 * changes the record has to redraw afterwards. Opening the panel goes through ChangeContent, which
 * draws either the throne's own tab or one quest list. A claim sets the flag, hands the items to
 * MainManager and redraws the button, while a separate routine keeps the marker up to date.
 */
#include "battle/game_manager.h"
#include "core/data_manager.h"
#include "core/sound_manager.h"
#include "core/time_manager.h"
#include "facilities/facility_widgets.h"
#include "facilities/throne_manager.h"
#include "lobby/main_manager.h"
#include "platform/content/describe.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tables/translation.h"
#include "tables/ui_reference.h"

namespace qw {

namespace {

constexpr float kAlertInterval = 10;
constexpr float kTestExp = 5000;

} // namespace

void ThroneManager::DescribePanel(TypeInfo& type)
{
    QW_FIELDS(thronePopupGB, titleText, content, topButtonText, topButtonImage, timerText, throneLevelText,
              throneDescText, expTitleText, expPercentText, expAmountText, expGuageImage, getThroneRewardButton,
              getThroneRewardButtonImage, getThroneRewardButtonText, rewardGridlayout, throneAlert);
    QW_OPTIONAL_FIELDS(clockTick);
    QW_OPERATIONS(InitThronePanel, ChangeContent, SetBasicText, ResetThroneExpLeftGuage, ResetAllThroneExpGuage,
                  ResetTextRelatedWithThroneLevelup, SetThroneTimer, SetThroneRewardItemSlot,
                  ResetThroneRewardGetButton, ClickGetThroneReward, ResetThroneReward, CheckYouCanGetThroneItem,
                  SetThroneAlertGB, Test);
}

void ThroneManager::OnCreate()
{
    // Drawing and granting rewards follow this handle without a check, so it has to be set before
    // either happens.
    mainManager = &FindComponent<MainManager>();
}

void ThroneManager::OnStart()
{
    SetBasicText();
    InitQuestSlotBasicInfo();
    StartRoutine(CheckThroneAlert());
}

void ThroneManager::InitThronePanel()
{
    // An achievement may have raised the rank since.
    SetBasicText();
    // Opening counts as choosing the first tab, so it also plays the click sound and redraws the
    // gauge, the reward slots and the button.
    ChangeContent(kThroneTab);
}

void ThroneManager::ChangeContent(int tab)
{
    SoundManager::Instance().ClickSound();
    for (int page = 0; page < kTabCount; ++page)
        ShowTabPage(*topButtonImage[page], *content[page], page == tab);

    if (tab == kThroneTab) {
        ResetAllThroneExpGuage();
        SetThroneRewardItemSlot(CurrentLevel());
        ResetThroneRewardGetButton();
    } else {
        // The quest lists start at tab 1 but at Period 0: tab 1 is Daily, tab 3 is Monthly.
        SetQuestSlotChangableInfo(tab - 1);
    }
}

// The tab titles are found by casting the tab number to ThroneText, so that enum has to begin with
// them in tab order. The bonus is a fraction and is shown times 100: grade "A" with 0.6 reads as
// 60.
void ThroneManager::SetBasicText()
{
    titleText->text = Tr(LobbyText::Throne);
    for (int tab = 0; tab < kTabCount; ++tab)
        topButtonText[tab]->text = Tr(ThroneText(tab));

    const float bonus = ReturnBonusAmountByThroneLevel(DataManager::Instance().accumulatedThroneExp);
    throneDescText->text = Tr(ThroneText::Bonus, ReturnLevelText(CurrentLevel()), FormatWhole(bonus * 100));
}

void ThroneManager::ResetThroneExpLeftGuage()
{
    const int level = CurrentLevel();
    const float leftExp = ReturnThroneLeftExp(DataManager::Instance().accumulatedThroneExp);
    // At the last level needThroneExpInfo has no entry to read, so the amount stays blank. Below
    // it the text reads like "150/200", the remainder against the next step.
    const bool atTop = level >= std::ssize(needThroneExpInfo);
    expAmountText->text = atTop ? "" : FormatWhole(leftExp) + "/" + FormatWhole(needThroneExpInfo[level]);
    expTitleText->text = Tr(GeneralText::ThroneRank, ReturnLevelText(level));
}

void ThroneManager::ResetAllThroneExpGuage()
{
    ResetThroneExpGuage(*expGuageImage, *expPercentText, *throneLevelText);
    ResetThroneExpLeftGuage();
}

// Takes no amount: the experience must already be in the record when this is called, or the old
// rank is drawn again.
void ThroneManager::ResetTextRelatedWithThroneLevelup()
{
    SetBasicText();
    // The grade stays in view beside the quests that raise it.
    ResetAllThroneExpGuage();
    mainManager->gameManager->SetPlayerInfo();
}

void ThroneManager::SetThroneTimer(float clock)
{
    timerText->text = TimeManager::Return24HoursClockwiseTimer(clock);
}

void ThroneManager::SetThroneRewardItemSlot(int level)
{
    // The General list is shared with other screens. Without clearing it first, the new slots
    // would join those already there.
    mainManager->DestroyCreatedItemSlot(SlotList::General);
    const ThroneRewardInfo& reward = throneRewardInfo.at(level);
    for (size_t i = 0; i < reward.itemIndex.size(); ++i)
        if (reward.itemAmount[i] > 0)
            mainManager->PutItemSlot(*rewardGridlayout, reward.itemIndex[i], static_cast<float>(reward.itemAmount[i]),
                                     SlotList::General);
}

// The daily reward has no target to reach, so Unfinished does not occur here.
void ThroneManager::ResetThroneRewardGetButton()
{
    const bool claimed = DataManager::Instance().getThroneReward;
    DrawClaimButton(*getThroneRewardButton, *getThroneRewardButtonImage, *getThroneRewardButtonText,
                    claimed ? ClaimState::Claimed : ClaimState::Claimable);
}

void ThroneManager::DrawClaimButton(Button& button, Image& image, Text& label, ClaimState state)
{
    const UIReference& look = *UIReference::instance;
    // Unfinished and Claimed both disable the button; only the label tells them apart, as an
    // unfinished quest still reads Claim.
    button.interactable = state == ClaimState::Claimable;
    image.sprite = button.interactable ? look.Btn_Basic : look.Btn_Basic_Disabled;
    label.text = Tr(state == ClaimState::Claimed ? GeneralText::Claimed : GeneralText::Claim);
}

void ThroneManager::ClickGetThroneReward()
{
    // Marks the reward as claimed and looks at the old value in one step, so a second click leaves
    // before anything is granted.
    if (std::exchange(DataManager::Instance().getThroneReward, true))
        return;
    // The row is chosen before the grant. Should the reward itself raise the level, the row of the
    // level held at the click is still the one paid.
    const ThroneRewardInfo& reward = throneRewardInfo[CurrentLevel()];
    Grant(reward.itemIndex, reward.itemAmount);
    ResetThroneRewardGetButton();
}

// Needs at least as many amounts as items. Items with an amount of 0 are not handed over, yet the
// popup receives both lists whole, so that their positions still match.
void ThroneManager::Grant(std::span<const int> items, std::span<const int> amounts)
{
    SoundManager::Instance().SuccessSound();
    for (size_t i = 0; i < items.size(); ++i)
        if (amounts[i] > 0)
            mainManager->GetItem(items[i], static_cast<float>(amounts[i]));
    mainManager->OpenCommonItemOpenResultPopup(items, amounts);
}

void ThroneManager::ResetThroneReward()
{
    // The flag is cleared before the button is drawn, and the daily quests restart before their
    // list is, because both drawings show the state they find.
    DataManager::Instance().getThroneReward = false;
    ResetThroneRewardGetButton();
    Restart(Daily);
    SetQuestSlotChangableInfo(Daily);
    // While the panel is closed its slot list may hold a battle's rewards. Opening it draws the slots anyway.
    if (thronePopupGB->IsActive())
        SetThroneRewardItemSlot(CurrentLevel());
}

bool ThroneManager::CheckYouCanGetThroneItem() const
{
    return !DataManager::Instance().getThroneReward || HasClaimableQuest();
}

void ThroneManager::SetThroneAlertGB()
{
    // During a battle, or before the throne's lesson is complete, the marker is left as it is, not
    // hidden.
    if (!GameManager::battleState && DataManager::Instance().tutorialComplete[Lesson::Throne])
        throneAlert->SetActive(CheckYouCanGetThroneItem());
}

// Checks at once and then every ten seconds, without end. A claim does not wake it, so the marker
// may lag behind by one interval unless SetThroneAlertGB is called directly.
Routine ThroneManager::CheckThroneAlert()
{
    for (;;) {
        SetThroneAlertGB();
        co_await Seconds{kAlertInterval};
    }
}

void ThroneManager::Test()
{
    mainManager->GetItem(Item::ThroneExp, kTestExp);
}

} // namespace qw
