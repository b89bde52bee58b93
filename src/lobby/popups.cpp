/*
 * Shows the lobby's shared popups: alerts, the list of received rewards, confetti and a panel put
 * up for a fixed time. Short and lasting alerts use the same objects: a countdown routine hides a
 * short one, while a lasting one stops game time and stays until it is closed. Alerts that arrive
 * while a lasting one is up wait in a queue, and closing an alert by either path brings up the
 * next. The reward popups open through one helper and fill one grid, which is emptied on closing.
 */
#include "core/sound_manager.h"
#include "core/time_manager.h"
#include "lobby/main_manager.h"
#include "platform/content/describe.h"
#include "platform/ui/text.h"
#include "tables/translation.h"

namespace qw {

namespace {

// The countdown runs in whole steps, so a closing time is in effect rounded up: 1.0 takes four
// steps, or 1.2 seconds.
constexpr float kAlertStep = 0.3f;
/// What rounding may leave of a timer that has run out.
constexpr float kAlertTolerance = 0.001f;
constexpr float kConfettiSeconds = 5.0f;
constexpr float kBlockSeconds = 3.5f;

} // namespace

void MainManager::DescribePopups(TypeInfo& type)
{
    QW_FIELDS(commonAlertPopup, titleText, descText, alertCloseButton, alertShade, alertPopupCloseTime);
    QW_FIELDS(commonItemOpenResultGB, commonItemOpenResultGridlayout, commonItemOpenResultTitleText);
    QW_FIELDS(confettiGB, blockPanel);
    QW_STATE(alertPopupCloseTimer, alertPopupOpen);
    QW_OPERATIONS(OpenCommonAlertPopup, OpenLastingAlertPopup, CloseCommonAlertPopup, OpenNotEnoughResourcePopup,
                  KexoOpenNotEnoughResourcePopup, CloseCommonItemOpenResultPopup, ActivateConfetti,
                  BlockPanelInstantly);
    // These names are overloaded, so the signature picks the form for a single reward.
    QW_OVERLOAD(OpenCommonItemOpenResultPopup, void(int, int));
    QW_OVERLOAD(OpenRuneItemOpenResultPopup, void(int, int, int));
    QW_OVERLOAD(OpenArrowItemOpenResultPopup, void(int));
}

void MainManager::OpenCommonAlertPopup(const std::string& titleString, const std::string& descString)
{
    if (IsAlertLasting()) {
        waitingAlerts_.push_back({titleString, descString, false});
        return;
    }
    ShowAlert(titleString, descString, false);
    // A countdown that is already running picks up the refreshed time at its next step. A second
    // routine would subtract from the same timer and close the alert too early.
    alertPopupCloseTimer = alertPopupCloseTime;
    if (!alertPopupOpen)
        StartRoutine(CloseAlertWhenDue());
}

// May replace a short alert whose countdown is still running. That is why CloseAlertWhenDue checks
// again before it hides the popup.
void MainManager::OpenLastingAlertPopup(const std::string& titleString, const std::string& descString)
{
    if (IsAlertLasting())
        waitingAlerts_.push_back({titleString, descString, true});
    else
        ShowAlert(titleString, descString, true);
}

void MainManager::ShowAlert(const std::string& titleString, const std::string& descString, bool lasting)
{
    Replay(*commonAlertPopup);
    titleText->text = titleString;
    titleText->SetActive(!titleString.empty());
    descText->text = descString;
    // What waits to be read holds the game too, or a battle would go on where no finger can reach it.
    if (lasting)
        TimeManager::Instance().TimeScaleStopController();
    alertCloseButton->SetActive(lasting);
    alertShade->SetActive(lasting);
}

void MainManager::CloseCommonAlertPopup()
{
    SoundManager::Instance().ClickSound();
    // Asked before anything is hidden. Only a lasting alert stopped the time in ShowAlert, so only
    // a lasting one restores it.
    if (IsAlertLasting())
        TimeManager::Instance().TimeScaleRestoreController();
    commonAlertPopup->SetActive(false);
    alertShade->SetActive(false);
    ShowWaitingAlert();
}

void MainManager::ShowWaitingAlert()
{
    if (waitingAlerts_.empty())
        return;
    // Moved out first, because pop_front destroys the entry. One alert is shown per call, and the
    // rest stay queued until an alert closes.
    const WaitingAlert next = std::move(waitingAlerts_.front());
    waitingAlerts_.pop_front();
    if (next.lasting)
        OpenLastingAlertPopup(next.title, next.desc);
    else
        OpenCommonAlertPopup(next.title, next.desc);
}

Routine MainManager::CloseAlertWhenDue()
{
    alertPopupOpen = true;
    while (alertPopupCloseTimer > kAlertTolerance) {
        alertPopupCloseTimer -= kAlertStep;
        co_await RealSeconds{kAlertStep};
    }
    // Must be cleared before ShowWaitingAlert: a short alert opened there starts a countdown only
    // if none is marked as running, and would otherwise never be hidden.
    alertPopupOpen = false;
    // A lasting alert may have taken its place.
    if (!IsAlertLasting()) {
        commonAlertPopup->SetActive(false);
        ShowWaitingAlert();
    }
}

void MainManager::RefuseWithNotice(const std::string& descString)
{
    SoundManager::Instance().ErrorSound();
    OpenCommonAlertPopup(Tr(GeneralText::Notice), descString);
}

void MainManager::OpenNotEnoughResourcePopup()
{
    RefuseWithNotice(Tr(GeneralText::NotEnough));
}

void MainManager::KexoOpenNotEnoughResourcePopup()
{
    // Has its own title, so it cannot go through RefuseWithNotice. Both texts are fixed and do not
    // pass through Tr.
    SoundManager::Instance().ErrorSound();
    OpenCommonAlertPopup("万能币不足", "请到黑市商店购买兑换！");
}

void MainManager::ShowResultPopup()
{
    commonItemOpenResultGB->SetActive(true);
    commonItemOpenResultTitleText->text = Tr(GeneralText::ItemsReceived);
}

void MainManager::OpenCommonItemOpenResultPopup(int itemID, int itemCount)
{
    OpenCommonItemOpenResultPopup(std::array{itemID}, std::array{itemCount});
}

// One index reads both spans, so itemCount must be at least as long as itemIDs. Entries with a
// count of 0 or less get no slot, but the popup opens even if no entry is left.
void MainManager::OpenCommonItemOpenResultPopup(std::span<const int> itemIDs, std::span<const int> itemCount)
{
    ShowResultPopup();
    for (size_t i = 0; i < itemIDs.size(); ++i)
        if (itemCount[i] > 0)
            PutItemSlot(*commonItemOpenResultGridlayout, itemIDs[i], itemCount[i], SlotList::OpenResult);
}

void MainManager::OpenRuneItemOpenResultPopup(int runeType, int runePerkID, int runeTier)
{
    OpenRuneItemOpenResultPopup(std::array{runeType}, std::array{runePerkID}, std::array{runeTier});
}

// The three spans are read in parallel, and the length of runeTypes decides how many slots are
// made.
void MainManager::OpenRuneItemOpenResultPopup(std::span<const int> runeTypes, std::span<const int> runePerkIDs,
                                              std::span<const int> runeTiers)
{
    SoundManager::Instance().BoxOpenSound();
    ShowResultPopup();
    for (size_t i = 0; i < runeTypes.size(); ++i)
        PutRuneItemSlot(*commonItemOpenResultGridlayout, runeTypes[i], runePerkIDs[i], runeTiers[i],
                        SlotList::OpenResult);
}

void MainManager::OpenArrowItemOpenResultPopup(int arrowID)
{
    OpenArrowItemOpenResultPopup(std::array{arrowID});
}

void MainManager::OpenArrowItemOpenResultPopup(std::span<const int> arrowIDs)
{
    SoundManager::Instance().BoxOpenSound();
    ShowResultPopup();
    for (const int arrowID : arrowIDs)
        PutArrowItemSlot(*commonItemOpenResultGridlayout, arrowID, SlotList::OpenResult);
}

void MainManager::CloseCommonItemOpenResultPopup()
{
    SoundManager::Instance().ClickSound();
    // Opening the popup adds slots without clearing earlier ones, so they have to go here.
    DestroyCreatedItemSlot(SlotList::OpenResult);
    commonItemOpenResultGB->SetActive(false);
}

void MainManager::ActivateConfetti(Vec2 position)
{
    confettiGB->SetPosition(position);
    Replay(*confettiGB);
    StartRoutine(HideConfettiLater());
}

Routine MainManager::HideConfettiLater()
{
    co_await RealSeconds{kConfettiSeconds};
    confettiGB->SetActive(false);
}

Routine MainManager::BlockPanelInstantly()
{
    blockPanel->SetActive(true);
    co_await RealSeconds{kBlockSeconds};
    blockPanel->SetActive(false);
}

} // namespace qw
