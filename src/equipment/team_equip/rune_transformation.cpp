/*
 * Runs the transform tab of the rune forge, where the main runestone is rolled anew at its own
 * tier for gold and scrolls, and the latest roll can be taken back for rubies.
 * SetRuneTransformMode turns the shared panel over from upgrading and works out the prices, which
 * the click handlers test and the routines pay. prevTransformRuneInfo keeps the record from before
 * the latest roll, and transformUndoPossible tells the button and the popup that it can return. An
 * undo clears both, and so does a switch to the upgrade tab.
 */
#include "core/data_manager.h"
#include "core/sound_manager.h"
#include "equipment/blacksmith/smith_widgets.h"
#include "equipment/team_equip/rune_column.h"
#include "equipment/team_equip/team_equip_manager.h"
#include "lobby/main_manager.h"
#include "platform/animation/animator.h"
#include "platform/base/numbers.h"
#include "platform/content/describe.h"
#include "platform/render/particle_system.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tables/runestone_info_manager.h"
#include "tables/translation.h"
#include "tables/ui_reference.h"

namespace qw {
namespace {

constexpr float kUndoTime = 1.0f;
// Turns the indicators round for an undo; a preview and a transform result set them back to zero.
constexpr Vec2 kPointingBack{0.0f, 180.0f};

const RunestoneInfoManager::RuneTransformPriceInfo& PricesOf(const CurrentRuneInfo& rune)
{
    return RunestoneInfoManager::instance->runeTransformPriceInfo.at(rune.currentRuneType);
}

} // namespace

void TeamEquipManager::DescribeRuneTransformation(TypeInfo& type)
{
    QW_FIELDS(transformRunePopup_object, transformRunePopup_titleText, transformRunePopup_prev,
              transformRunePopup_after, transformRunePopup_indicators, runeTransformScrollTopText,
              runeTransformScrollObject, runeTransformScrollText);
    QW_FIELDS(transformRuneButtonSet, transform_runeButtonPriceText, transform_runeButtonText, transform_runeUndoButton,
              transform_runeUndoButtonImage, transform_runeUndoButtonPriceText, transform_runeUndoButtonText);
    QW_STATE(transformRuneScrollPrice, transformRuneGoldPrice, transformUndoRubyPrice, transformUndoPossible);
    QW_OPERATIONS(SetRuneTransformMode, SetRuneTransformScrollPrice, ResetRuneTransformScrollTopText,
                  ResetRuneTransformButton, OpenTransformPopup, CloseTransformPopup, ResetTransformPopup,
                  ClickTransformButton, RuneTransformProcess, ClickTransformUndoButton, RuneTransformUndoProcess);
}

void TeamEquipManager::SetRuneTransformMode()
{
    CloseRuneUpgradePopup();
    CloseRuneUpgradeResultPopup();
    // Gives back the parts that lie in the upgrade slots. A transformation uses none, and their
    // hidden cards have to reappear in the inventory.
    RemoveAllInsertedRuneInRuneUpgradePanel();
    BlockEveryRuneSlot(true);
    mainManager->SortingCurrentRuneSlotWithoutChangingData(false);
    upgrade_runeButton->SetActive(false);
    transformRuneButtonSet->SetActive(true);
    runeTransformScrollObject->SetActive(true);
    ShowMainRuneAndPrices();
    OpenTransformPopup();
}

// Shows the main runestone and also stores the prices that ClickTransformButton tests and
// RuneTransformProcess pays, so it has to run before either of them.
void TeamEquipManager::ShowMainRuneAndPrices()
{
    runeUpgradeMainRuneSlot.Show(MainRune());
    SetRuneTransformScrollPrice();
    ResetRuneTransformButton();
}

void TeamEquipManager::SetRuneTransformScrollPrice()
{
    transformRuneScrollPrice = PricesOf(MainRune()).transformScrollPrice.at(MainRune().currentTier);
    ShowStock(*runeTransformScrollText, DataManager::Instance().currentHaveScrollCount, transformRuneScrollPrice);
    ResetRuneTransformScrollTopText();
}

void TeamEquipManager::ResetRuneTransformScrollTopText()
{
    runeTransformScrollTopText->text = FormatWhole(DataManager::Instance().currentHaveScrollCount);
}

void TeamEquipManager::ResetRuneTransformButton()
{
    const CurrentRuneInfo& main = MainRune();
    // Kept in members so that the amount on the button is the amount charged.
    transformRuneGoldPrice = PricesOf(main).transformTierPrice.at(main.currentTier);
    transformUndoRubyPrice = PricesOf(main).undoRubyPrice.at(main.currentTier);

    const UIReference& ui = *UIReference::instance;
    transform_runeButtonText->text = Tr(GeneralText::Transform);
    transform_runeButtonPriceText->text = FormatWhole(transformRuneGoldPrice);
    transform_runeUndoButtonText->text = Tr(GeneralText::Undo);
    transform_runeUndoButtonPriceText->text = FormatWhole(transformUndoRubyPrice);
    transform_runeUndoButton->interactable = transformUndoPossible;
    transform_runeUndoButtonImage->sprite = transformUndoPossible ? ui.Btn_Upgrade_Ruby : ui.Btn_Upgrade_Disabled;
}

void TeamEquipManager::OpenTransformPopup()
{
    transformRunePopup_object->SetActive(true);
    ResetTransformPopup();
}

void TeamEquipManager::CloseTransformPopup()
{
    SoundManager::Instance().ClickSound();
    transformRunePopup_object->SetActive(false);
}

void TeamEquipManager::ResetTransformPopup()
{
    transformRunePopup_indicators.back()->Object().GetInChildren<Image>()->color =
        UIReference::instance->perk_color.at(MainRune().currentRuneType);
    // After a transformation the old record stands on the left and the present one on the right.
    // Without one, the right side shows an unknown runestone of the same type. Tapping the
    // transform tab again keeps the result on show, since that tap does not clear the flag.
    if (transformUndoPossible) {
        transformRunePopup_titleText->text = Tr(GeneralText::TransformResult);
        if (prevTransformRuneInfo)
            ShowTransformation(*prevTransformRuneInfo, MainRune(), Vec2{0.0f});
        return;
    }
    transformRunePopup_titleText->text = Tr(GeneralText::TransformPreview);
    transformRunePopup_prev->ShowForTransformation(MainRune());
    transformRunePopup_after->ShowUnknown(MainRune().currentRuneType);
    // An undo may have left the indicators turned round.
    for (const auto& indicator : transformRunePopup_indicators)
        indicator->Object().SetTilt(Vec2{0.0f});
}

// The restored runestone is the main one again and stands on the left, with the indicators turned
// towards it. The parameter is the roll that was just given up, shown on the right.
void TeamEquipManager::SetTransformPopupForUndoCase(const CurrentRuneInfo& prevRuneInfo)
{
    transformRunePopup_titleText->text = Tr(GeneralText::UndoResult);
    ShowTransformation(MainRune(), prevRuneInfo, kPointingBack);
}

void TeamEquipManager::ShowTransformation(const CurrentRuneInfo& before, const CurrentRuneInfo& after,
                                          Vec2 indicatorTilt)
{
    transformRunePopup_prev->ShowForTransformation(before);
    transformRunePopup_after->ShowForTransformation(after);
    for (const auto& indicator : transformRunePopup_indicators)
        indicator->Object().SetTilt(indicatorTilt);
    PointUp(transformRunePopup_indicators);
}

void TeamEquipManager::ClickTransformButton()
{
    const DataManager& data = DataManager::Instance();
    // Both stocks have to cover their price, and an exact match is enough: 500 gold passes for a
    // price of 500.
    if (transformRuneGoldPrice > data.currentGold || transformRuneScrollPrice > data.currentHaveScrollCount) {
        mainManager->OpenNotEnoughResourcePopup();
        return;
    }
    StartRoutine(RuneTransformProcess());
    SoundManager::Instance().SmithStartSound();
}

// Moves the covers of the two slots a transformation uses. The other part slots stay shut, as
// SetRuneUpgradePanelSlotCoverImage left them.
void TeamEquipManager::SetTransformCoversOpen(bool open) const
{
    runeUpgradeMainSlotCoverAnimator->SetBool(kCoverOpen, open);
    runeUpgradePartSlotCoverAnimator[kScrollSlot]->SetBool(kCoverOpen, open);
}

// Like the upgrade, each of these changes the record with its payment, and shows the change after its animation.
Routine TeamEquipManager::RuneTransformProcess()
{
    mainManager->blockPanel->SetActive(true);
    DataManager::Instance().currentGold -= transformRuneGoldPrice;
    DataManager::Instance().currentHaveScrollCount -= transformRuneScrollPrice;
    ResetResourceText();
    // Copied before the reroll overwrites the record. A second transformation replaces the copy,
    // so an undo goes back one step and no further.
    prevTransformRuneInfo = MainRune();
    transformUndoPossible = true;
    RerollMainRune(MainRune().currentTier);
    SetTransformCoversOpen(false);
    co_await Seconds{kCoverTime};

    runeUpgradeSparkleParticle[kScrollSlot]->Play();
    co_await Seconds{kSparkleTime};

    SetTransformCoversOpen(true);
    // Shows the result and not the preview, because transformUndoPossible is set by now. The call
    // after it enables the undo button for the same reason.
    ResetTransformPopup();
    ShowMainRuneAndPrices();
    co_await Seconds{kCoverTime};

    mainManager->blockPanel->SetActive(false);
}

void TeamEquipManager::ClickTransformUndoButton()
{
    if (!prevTransformRuneInfo)
        return;
    // Rubies are held as a float, so the whole price is converted for the test and for the
    // payment.
    if (static_cast<float>(transformUndoRubyPrice) > DataManager::Instance().currentRuby) {
        mainManager->OpenNotEnoughResourcePopup();
        return;
    }
    StartRoutine(RuneTransformUndoProcess());
    SoundManager::Instance().SmithStartSound();
}

Routine TeamEquipManager::RuneTransformUndoProcess()
{
    if (!prevTransformRuneInfo)
        co_return;
    const CurrentRuneInfo restored = *prevTransformRuneInfo;
    mainManager->blockPanel->SetActive(true);
    // Not through PayRuby: the lab recycles none of this into crystal.
    DataManager::Instance().currentRuby -= static_cast<float>(transformUndoRubyPrice);
    ResetResourceText();
    // Puts the whole record back, its arrow link included, and keeps the rejected roll for the
    // popup.
    const CurrentRuneInfo discarded = std::exchange(MainRune(), restored);
    prevTransformRuneInfo.reset();
    // The undo is used up with the payment, so the same roll cannot be taken back twice.
    transformUndoPossible = false;
    runeUpgradeMainSlotCoverAnimator->SetBool(kCoverOpen, false);
    co_await Seconds{kUndoTime};

    runeUpgradeMainSlotCoverAnimator->SetBool(kCoverOpen, true);
    // ResetTransformPopup would show a preview here, as the flag is already off.
    SetTransformPopupForUndoCase(discarded);
    ShowMainRuneAndPrices();
    co_await Seconds{kCoverTime};

    mainManager->blockPanel->SetActive(false);
}

} // namespace qw
