/*
 * Runs the prize wheel from its daily set of items to the payout of a spin. The wheel clock picks
 * the set, which is loaded into the panels and then drawn in their slots. A spin draws its
 * position first and only then turns the wheel to it; EndSpin grants the prize, counts the spin,
 * adds any bonus and saves. spinPosition_ marks a spin under way until EndSpin takes it, so that a
 * pause or quit can settle the spin early without paying twice.
 */
#include "facilities/spinhouse_manager.h"

#include "core/data_manager.h"
#include "core/save_manager.h"
#include "core/sound_manager.h"
#include "core/time_manager.h"
#include "facilities/loot.h"
#include "lobby/common_item_slot.h"
#include "lobby/main_manager.h"
#include "market/ads_manager.h"
#include "platform/animation/tween.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/content/describe.h"
#include "platform/render/camera.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tables/translation.h"
#include "tables/ui_reference.h"
#include "tables/validation.h"

#include <fmt/format.h>

#include <cmath>

namespace qw {
namespace {

constexpr float kSpinSeconds = 4.5f;
constexpr float kFullTurn = 360;
// Five whole turns, 1800 degrees, which leave the final angle to the position alone.
constexpr float kSpinDegrees = 5 * kFullTurn;
constexpr Vec2 kConfettiOffset{0, 1};

/// One of an item, for that many spins.
struct SpinBonus {
    int spins;
    int itemID;
};
// One entry for each marker on the gauge, in the same order, since ResetSpinhouseText pairs them
// by index.
constexpr std::array<SpinBonus, SpinhouseManager::kMarkerCount> kSpinBonuses{
    {{10, Item::Ticket}, {20, Item::GoldTicket}}};
/// This spin wins every panel, and the count starts again.
constexpr int kJackpotSpin = 30;

void ValidatePrizes(std::span<const int> itemIDs, std::span<const int> amounts)
{
    for (const int itemID : itemIDs)
        Expect(IsIndex(itemID, Item::Count), "item ids of the catalogue");
    Expect(AllAboveZero(amounts), "amounts above 0");
}

void Load(std::span<SpinhouseManager::WheelPanel> panels, std::span<const int> itemIDs, std::span<const int> amounts)
{
    for (size_t i = 0; i < panels.size(); ++i) {
        panels[i].itemIndex = itemIDs[i];
        panels[i].itemAmount = amounts[i];
    }
}

} // namespace

QW_DESCRIBE_RECORD(SpinhouseManager::WheelPanel)
{
    QW_FIELDS(positionIndex, parentTransform);
    QW_STATE(itemIndex, itemAmount);
}

QW_DESCRIBE(SpinhouseManager)
{
    QW_FIELDS(spinhouseItemInfo, timerText, clockTick, wheel, rotateSpeed, oneBlockAngle, selector, selectorAngle,
              positiveRotate, yellowPanel, purplePanel, redPanel, greenPanel);
    QW_FIELDS(titleText, adsTicketButtonText, normalTickButtonText, normalTickPriceText, resetButtonText,
              resetPriceText, spinhousePlayCountText, spinhousePlayGuageImage, spinhouseBonusImage,
              spinhouseBonusSprite, spinhouseBonusGetSprite, spinhousePlayMaxCount, resetRubyPrice, maxAdsCount);
    QW_OPERATIONS(InitSpinhousePanel, SetSpinhouseData, PutSpinhouseItem, ResetSpinhouseItem, ResetSpinhouseText,
                  SetSpinhouseTimer, ReturnRotationIndex, AdsPick, TicketPick, ResetPanel);
    QW_OPERATIONS(ActivateWheel, WheelPanelProbability, RotateWheel, GetSpinhouseBonusItem, GetEveryItemFromPanel);
}

void SpinhouseManager::Validate() const
{
    Expect(!spinhouseItemInfo.empty(), "at least one item set");
    Expect(spinhousePlayMaxCount > 0, "a spinhousePlayMaxCount above 0");
    ValidateRows("spinhouseItemInfo", spinhouseItemInfo, [](const SpinhouseItemInfo& set, int) {
        ValidatePrizes({&set.yellowItemIndex, 1}, {&set.yellowItemAmount, 1});
        ValidatePrizes(set.purpleItemIndex, set.purpleItemAmount);
        ValidatePrizes(set.redItemIndex, set.redItemAmount);
        ValidatePrizes(set.greenItemIndex, set.greenItemAmount);
    });
}

void SpinhouseManager::OnCreate()
{
    mainManager = &FindComponent<MainManager>();
}

void SpinhouseManager::InitSpinhousePanel()
{
    ResetSpinhouseItem();
    ResetSpinhouseText();
}

void SpinhouseManager::ResetSpinhouseItem()
{
    SetSpinhouseData();
    PutSpinhouseItem();
}

int SpinhouseManager::ReturnRotationIndex(float clock) const
{
    // Sets repeat in turn: with three of them, a clock of seven whole days picks 7 % 3 = 1, the
    // second one. Validate refuses an empty list, which would make this divide by zero.
    return ToInt(clock / TimeManager::kDay) % std::ssize(spinhouseItemInfo);
}

void SpinhouseManager::SetSpinhouseData()
{
    const SpinhouseItemInfo& set = spinhouseItemInfo[ReturnRotationIndex(DataManager::Instance().spinhouseTime)];
    yellowPanel.itemIndex = set.yellowItemIndex;
    yellowPanel.itemAmount = set.yellowItemAmount;
    Load(purplePanel, set.purpleItemIndex, set.purpleItemAmount);
    Load(redPanel, set.redItemIndex, set.redItemAmount);
    Load(greenPanel, set.greenItemIndex, set.greenItemAmount);
}

// The wheel has slots of its own. A new day may begin under any screen, and must not empty a list that it shows.
void SpinhouseManager::PutSpinhouseItem()
{
    for (const WheelPanel* panel : Panels())
        mainManager->FillItemSlot(*panel->parentTransform->GetInChildren<CommonItemSlot>(), panel->itemIndex,
                                  panel->itemAmount);
}

void SpinhouseManager::ResetSpinhouseText()
{
    const DataManager& data = DataManager::Instance();
    titleText->text = Tr(LobbyText::Spinhouse);
    adsTicketButtonText->text =
        fmt::format("{} {}/{}", Tr(SpinhouseText::VideoSpin), data.spinhouseAdsCount, maxAdsCount);
    normalTickButtonText->text = Tr(SpinhouseText::TicketSpin);
    resetButtonText->text = Tr(SpinhouseText::NewPrizes);
    resetPriceText->text = FormatWhole(resetRubyPrice);
    spinhousePlayCountText->text = fmt::format("{}/{}", data.spinhousePlayCount, spinhousePlayMaxCount);
    // The cast keeps the fraction: 15 of 30 fills half, where whole numbers would give 0.
    spinhousePlayGuageImage->SetFillAmount(static_cast<float>(data.spinhousePlayCount) / spinhousePlayMaxCount);
    for (int marker = 0; marker < kMarkerCount; ++marker) {
        // At 12 spins the first marker shows as received and the second does not. After the
        // jackpot the count is 0 and both show their prizes again.
        const bool received = data.spinhousePlayCount >= kSpinBonuses[marker].spins;
        spinhouseBonusImage[marker]->sprite = received ? spinhouseBonusGetSprite : spinhouseBonusSprite[marker];
    }
    TintPrices();
}

// Spins and new prizes are refused only when they are tapped, so their prices show beforehand whether they can be paid.
void SpinhouseManager::TintPrices()
{
    const DataManager& data = DataManager::Instance();
    const UIReference& look = *UIReference::instance;
    normalTickPriceText->color = look.PriceColor(data.currentNormalTicket > 0);
    resetPriceText->color = look.PriceColor(data.currentRuby >= resetRubyPrice);
}

void SpinhouseManager::SetSpinhouseTimer(float clock)
{
    timerText->text = TimeManager::Return24HoursClockwiseTimer(clock);
}

void SpinhouseManager::AdsPick()
{
    if (DataManager::Instance().spinhouseAdsCount >= maxAdsCount) {
        SoundManager::Instance().ErrorSound();
        return;
    }
    SoundManager::Instance().ClickSound();
    // The count is only read here. This method asks for the video and starts no spin itself.
    AdsManager::Instance().ShowRewardAds(AdsManager::WheelSpin);
}

void SpinhouseManager::TicketPick()
{
    DataManager& data = DataManager::Instance();
    if (data.currentNormalTicket <= 0)
        return Refuse("Not Enough Ticket");
    SoundManager::Instance().BuySound();
    // Paid before ActivateWheel, whose text refresh tints the ticket price by what is left.
    --data.currentNormalTicket;
    mainManager->ResetLobbyResourceText();
    ActivateWheel();
}

void SpinhouseManager::ResetPanel()
{
    DataManager& data = DataManager::Instance();
    if (data.currentRuby < resetRubyPrice)
        return Refuse("Not Enough Ruby");
    SoundManager::Instance().BuySound();
    // Not through PayRuby: the lab recycles none of these.
    data.currentRuby -= resetRubyPrice;
    mainManager->ResetLobbyResourceText();
    TintPrices();
    // Moves the clock to the start of its next day: at 1.25 days it gains 0.75 and stands at 2. On
    // an exact boundary it gains a whole day, so the set moves on by one either way.
    data.spinhouseTime += TimeManager::kDay - std::fmod(data.spinhouseTime, TimeManager::kDay);
    ResetSpinhouseItem();
    SaveManager::Instance().SaveData();
}

void SpinhouseManager::Refuse(std::string_view reason)
{
    mainManager->OpenNotEnoughResourcePopup();
    Log::Diagnostic(reason);
}

void SpinhouseManager::ActivateWheel()
{
    SoundManager::Instance().SpinSound();
    ResetSpinhouseText();
    // The position is drawn before the wheel moves, so the turning decides nothing. The handle is
    // kept for OnApplicationQuit to stop the routine.
    spin_ = StartRoutine(RotateWheel(WheelPanelProbability()));
}

int SpinhouseManager::WheelPanelProbability()
{
    return Loot::WheelPosition(Loot::Roll());
}

Routine SpinhouseManager::RotateWheel(int position)
{
    if (!ReturnPanelFromPanelIndex(position))
        co_return;

    spinPosition_ = position;
    mainManager->blockPanel->SetActive(true);
    // Drops the whole turns of the last spin. Position 3 ends at 1800 + 3 * 45 = 1935 degrees,
    // which becomes 135 here; from 1935 itself, a next target of 1845 would turn the wheel back by
    // 90.
    wheel->SetLocalRotation(std::fmod(wheel->LocalRotation(), kFullTurn));
    Tween::Rotate(*wheel, kSpinDegrees + oneBlockAngle * position, kSpinSeconds).With(Ease::OutCubic);
    for (float left = kSpinSeconds; left > 0; left -= Time::kPhysicsStep) {
        // The swing slows evenly: at a rotateSpeed of 750 it is half that at half time and close
        // to 0 at the end.
        SwingPointer(rotateSpeed * (left / kSpinSeconds) * Time::kPhysicsStep);
        co_await NextPhysicsStep{};
    }
    EndSpin();
}

void SpinhouseManager::EndSpin()
{
    // Taking the position clears it, so a second call finds no panel and pays nothing.
    const WheelPanel* panel = ReturnPanelFromPanelIndex(std::exchange(spinPosition_, kNone));
    if (!panel)
        return;
    selector->SetLocalRotation(0);
    SoundManager::Instance().ClapSound();
    mainManager->ActivateConfetti(mainManager->mainCamera->Position() + kConfettiOffset);
    mainManager->GetItemAndShow(panel->itemIndex, panel->itemAmount);
    // The count goes up before the bonus check, which compares it, and the texts follow after,
    // since the jackpot sets it back to 0.
    AddSaturating(DataManager::Instance().spinhousePlayCount);
    GetSpinhouseBonusItem();
    ResetSpinhouseText();
    mainManager->ResetLobbyResourceText();
    mainManager->blockPanel->SetActive(false);
    // Saving comes last, so that the record holds the prize, the count and any bonus together.
    SaveManager::Instance().SaveData();
}

// The save service has written the record already; the spin's end writes it once more.
void SpinhouseManager::OnApplicationPause(bool paused)
{
    if (paused)
        OnApplicationQuit();
}

void SpinhouseManager::OnApplicationQuit()
{
    if (spinPosition_ == kNone)
        return;
    // The routine and the tween end first, or they would go on moving the pointer and the wheel
    // after the spin is settled.
    spin_.Stop();
    Tween::KillAll(*wheel);
    // The angle at which a full spin ends, without its five turns: position 7 gives 315 degrees.
    wheel->SetLocalRotation(std::fmod(oneBlockAngle * static_cast<float>(spinPosition_), kFullTurn));
    EndSpin();
}

void SpinhouseManager::SwingPointer(float degrees)
{
    const float angle = selector->LocalRotation();
    // selectorAngle has to be negative: at -20 the pointer swings between -20 and 20, whereas at
    // 20 neither test would hold from 0 and it would stand still. The step that finds the limit
    // passed only turns the direction, so with steps of 15 it goes 0, -15, -30, -30, -15.
    if (positiveRotate ? angle < -selectorAngle : angle > selectorAngle)
        selector->SetLocalRotation(angle + (positiveRotate ? degrees : -degrees));
    else
        positiveRotate = !positiveRotate;
}

void SpinhouseManager::GetSpinhouseBonusItem()
{
    int& spins = DataManager::Instance().spinhousePlayCount;
    for (const SpinBonus& bonus : kSpinBonuses)
        if (spins == bonus.spins)
            mainManager->GetItemAndShow(bonus.itemID, 1);
    // Spin 30 pays its own panel in EndSpin and then all eight here, so that panel's item is won
    // twice. The count is a reference into the record, so setting it to 0 starts the next round.
    if (spins == kJackpotSpin) {
        GetEveryItemFromPanel();
        spins = 0;
        mainManager->OpenCommonAlertPopup(Tr(GeneralText::Rewards), Tr(GeneralText::Claimed));
    }
}

void SpinhouseManager::GetEveryItemFromPanel()
{
    for (const WheelPanel* panel : Panels())
        mainManager->GetItem(panel->itemIndex, panel->itemAmount);
}

SpinhouseManager::WheelPanel* SpinhouseManager::ReturnPanelFromPanelIndex(int position)
{
    // Index n is the panel that wins when the wheel stops at n blocks of 45 degrees: 4, at 180, is
    // the yellow one. Changing this order changes which prize a drawn position pays.
    const std::array clockwise{&greenPanel[0], &purplePanel[0], &greenPanel[1],  &redPanel[0],
                               &yellowPanel,   &greenPanel[2],  &purplePanel[1], &redPanel[1]};
    return IsIndex(position, kPanelCount) ? clockwise[position] : nullptr;
}

std::array<SpinhouseManager::WheelPanel*, SpinhouseManager::kPanelCount> SpinhouseManager::Panels()
{
    return {&yellowPanel, &purplePanel[0], &purplePanel[1], &redPanel[0],
            &redPanel[1], &greenPanel[0],  &greenPanel[1],  &greenPanel[2]};
}

} // namespace qw
