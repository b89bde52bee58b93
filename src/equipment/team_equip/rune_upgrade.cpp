/*
 * Runs the rune forge, which opens on the runestone selected in the storage, switches between the
 * upgrade and transform tabs, and uses up part runestones and gold to raise the main one by a
 * tier. A tapped card becomes the picked part, ClickInsertSelectedPartRune puts it into the first
 * free slot, and ClickRuneUpgradeButton starts the upgrade. The main runestone and the parts are
 * held by data index, so the records are not sorted until CloseUpgradeRunePanel. currentRuneState
 * tells the card taps which tab is open.
 */
#include "core/data_manager.h"
#include "core/sound_manager.h"
#include "equipment/blacksmith/smith_widgets.h"
#include "equipment/cards/rune_slot.h"
#include "equipment/team_equip/rune_column.h"
#include "equipment/team_equip/rune_sheet.h"
#include "equipment/team_equip/team_equip_manager.h"
#include "lobby/main_manager.h"
#include "platform/animation/animator.h"
#include "platform/base/numbers.h"
#include "platform/content/describe.h"
#include "platform/render/particle_system.h"
#include "platform/scene/random.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "tables/perk_info_manager.h"
#include "tables/runestone_info_manager.h"
#include "tables/translation.h"
#include "tables/ui_reference.h"

namespace qw {
namespace {

constexpr int kTopTier = kTierCount - 1;
// Tiers count from 0, so runestones of tiers 0 and 1 cannot be transformed.
constexpr int kFirstTierToTransform = 2;

void ShowIdleTab(Image& tab)
{
    const UIReference& ui = *UIReference::instance;
    // A tab that is merely not chosen looks different from one that cannot be tapped at all.
    tab.sprite = tab.Require<Button>().interactable ? ui.Btn_BlackSmithTab_Disabled : ui.Btn_Basic_Disabled;
}

} // namespace

QW_DESCRIBE_RECORD(TeamEquipManager::RuneUpgradeRuneSlotRef)
{
    QW_FIELDS(runeObject, runeTierImage, runePerkTypeImage, runePerkImage);
    // RuneUpgradeProcess switches this image on the part slots, so those need one; it does not
    // touch the main slot's.
    QW_OPTIONAL_FIELDS(runeCancelImage);
}

void TeamEquipManager::RuneUpgradeRuneSlotRef::Show(const CurrentRuneInfo& rune) const
{
    runeObject->SetActive(true);
    ShowRunePicture(rune, *runeTierImage, *runePerkTypeImage, *runePerkImage);
}

void TeamEquipManager::DescribeRuneUpgrade(TypeInfo& type)
{
    QW_FIELDS(runeUpgradePanel, runeInventroyGridlayout, runeUpgradeRightButtonImage, runeUpgradeRightButtonText,
              runeUpgradeMainRuneSlot, runeUpgradePartRuneSlot, runeUpgradeMainSlotCoverAnimator,
              runeUpgradePartSlotCoverAnimator, runeUpgradeSparkleParticle, mainUpgradeRuneTitleTierText,
              runestoneBackButtonText);
    QW_FIELDS(runeUpgradePartRunePopupObject, upgrade_selectButtonText, upgrade_runeExplanationText, upgrade_runeButton,
              upgrade_runeButtonImage, upgrade_runeButtonPriceText, upgrade_runeButtonText);
    QW_FIELDS(upgradeRuneResultPopup_object, upgradeRuneResultPopup_titleTierText, upgradeRuneResultPopup_prev,
              upgradeRuneResultPopup_after, upgradeRuneResultPopup_indicators);
    QW_STATE(currentSelectedPartRuneDataIndex, currentSelectedPartRuneSlot, insertedRuneSlotIndex, upgradeRunePrice);
    QW_OPERATIONS(OpenUpgradeRunePanel, CloseUpgradeRunePanel, InitializeRuneUpgradePanel, SetRuneUpgradePanelInventory,
                  ClickRuneUpgradeRightButton, SetRuneUpgradeRightButton, SetUpgradeRuneTitleText,
                  SetRuneUpgradePanelSlotCoverImage, SetRuneUpgradeMode, BlockEveryRuneSlot,
                  BlockExceptUpgradeableRuneSlot);
    QW_OPERATIONS(SetRuneUpgradePartRunePopup, InitializePartRuneSlotIndicator, CloseRuneUpgradePopup,
                  ClickInsertSelectedPartRune, RemoveInsertedRuneInRuneUpgradePanel,
                  RemoveAllInsertedRuneInRuneUpgradePanel, ResetRuneUpgradeButton, ClickRuneUpgradeButton,
                  RuneUpgradeProcess, ShowRuneUpgradeResultPopup, SetRuneUpgradeResultPopup,
                  CloseRuneUpgradeResultPopup);
}

void TeamEquipManager::OpenUpgradeRunePanel()
{
    SoundManager::Instance().ClickSound();
    runeUpgradePanel->SetActive(true);
    ResetRuneTransformScrollTopText();
    // Has to come before the tab is chosen, because choosing it works out the upgrade button from
    // the inserted parts.
    InitializeRuneUpgradePanel();
    SetRuneUpgradePanelInventory();
    ClickRuneUpgradeRightButton(UpgradeTab);
    // The tabs were drawn above with whatever the transform tab allowed for the last runestone.
    // This decides it for the present one and draws that tab again.
    SetRuneUpgradeRightButton();
    CloseRunePopups();
    SetUpgradeRuneTitleText();
    CloseRuneUpgradeResultPopup();
    runestoneBackButtonText->text = Tr(LobbyText::RuneForge);
}

void TeamEquipManager::CloseUpgradeRunePanel()
{
    SoundManager::Instance().ClickSound();
    // Sorting moves records to other indexes, so it waits until the forge no longer holds parts by
    // index. It comes before ShowSocketChange, which lays out the storage again.
    RunestoneInfoManager::SortingCurrentRuneInfoData();
    // From here on a tap on a card opens its popup again instead of picking a part.
    currentRuneState = Storing;
    runeUpgradePanel->SetActive(false);
    ShowSocketChange();
    CloseRuneUpgradePopup();
}

void TeamEquipManager::InitializeRuneUpgradePanel()
{
    InitializePartRuneSlotIndicator();
    insertedRuneSlotIndex.fill(kNone);
    // The cards are forgotten without being shown again, unlike in ReturnPart, since they may have
    // been built anew after the forge was last open.
    insertedRuneSlotObject.fill(nullptr);
    for (const auto& slot : runeUpgradePartRuneSlot)
        slot.runeObject->SetActive(false);
    upgradeRunePrice = transformRuneGoldPrice = 0;
    transformRuneScrollPrice = transformUndoRubyPrice = 0;

    runeUpgradeMainSlotCoverAnimator->SetBool(kCoverOpen, true);
    // The main runestone appears in its own slot, and its card is hidden below so that it does not
    // show up a second time in the inventory.
    runeUpgradeMainRuneSlot.Show(MainRune());
    // Found by its data index, because the card that was tapped may have been built anew since.
    for (const auto& card : mainManager->EveryRuneSlot())
        if (card->dataSlotIndex == currentSelectedMainRuneDataIndex)
            card->SetActive(false);

    runeUpgradeRightButtonText[UpgradeTab]->text = Tr(GeneralText::UpgradeTab);
    runeUpgradeRightButtonText[TransformTab]->text = Tr(GeneralText::Transform);
}

void TeamEquipManager::SetRuneUpgradePanelInventory()
{
    // Moves the storage's own cards into the single grid of the forge instead of making new ones.
    // Closing the forge leads to SetRunestoneStorage, which lays out the three groups again.
    for (const auto& card : mainManager->EveryRuneSlot())
        card->Object().SetParent(runeInventroyGridlayout, SceneObject::Keep::LocalPlace);
    mainManager->SortingCurrentRuneSlotWithoutChangingData(false);
    runeInventroyGridlayout->GetInParents<ScrollView>()->ScrollToStart();
}

void TeamEquipManager::ClickRuneUpgradeRightButton(int buttonNumber)
{
    SoundManager::Instance().ClickSound();
    // Set before anything else is drawn, because SetRuneUpgradePanelSlotCoverImage decides by this
    // state.
    currentRuneState = buttonNumber == UpgradeTab ? Upgrading : Transforming;
    for (const auto& tab : runeUpgradeRightButtonImage)
        ShowIdleTab(*tab);
    // Comes after the loop, which has just drawn this tab as idle along with the others.
    runeUpgradeRightButtonImage.at(buttonNumber)->sprite = UIReference::instance->Btn_BlackSmithTab;
    SetRuneUpgradePanelSlotCoverImage();
    if (currentRuneState == Upgrading) {
        upgrade_runeExplanationText->text = Tr(TeamEquipText::RuneUpgradeHint);
        SetRuneUpgradeMode();
    } else {
        upgrade_runeExplanationText->text.clear();
        SetRuneTransformMode();
    }
}

void TeamEquipManager::SetRuneUpgradeRightButton()
{
    Image& tab = *runeUpgradeRightButtonImage[TransformTab];
    tab.Require<Button>().interactable = MainRune().currentTier >= kFirstTierToTransform;
    ShowIdleTab(tab);
}

void TeamEquipManager::SetUpgradeRuneTitleText()
{
    mainUpgradeRuneTitleTierText->text =
        Tr(RuneTypeText(MainRune().currentRuneType)) + "  " + Tr(ColorTierText(MainRune().currentTier));
}

void TeamEquipManager::SetRuneUpgradePanelSlotCoverImage()
{
    for (int slot = 0; slot < kPartSlotCount; ++slot) {
        // Transforming opens the scroll slot alone. Upgrading opens all part slots, unless the
        // main runestone has the top tier and can take no parts.
        const bool open = currentRuneState == Transforming ? slot == kScrollSlot : MainRune().currentTier < kTopTier;
        runeUpgradePartSlotCoverAnimator[slot]->SetBool(kCoverOpen, open);
    }
}

// Moves the main cover and every part cover together, as an upgrade needs; a transformation has
// its own version for two slots.
void TeamEquipManager::SetCoversOpen(bool open) const
{
    runeUpgradeMainSlotCoverAnimator->SetBool(kCoverOpen, open);
    for (const auto& cover : runeUpgradePartSlotCoverAnimator)
        cover->SetBool(kCoverOpen, open);
}

void TeamEquipManager::SetRuneUpgradeMode()
{
    CloseTransformPopup();
    BlockExceptUpgradeableRuneSlot();
    mainManager->SortingCurrentRuneSlotWithoutChangingData(false);
    ResetRuneUpgradeButton();
    upgrade_runeButton->SetActive(true);
    transformRuneButtonSet->SetActive(false);
    runeTransformScrollObject->SetActive(false);
    // Leaving the transform tab gives up the undo. Otherwise the old record could later be written
    // over a runestone that has been upgraded in the meantime.
    prevTransformRuneInfo.reset();
    transformUndoPossible = false;
}

void TeamEquipManager::BlockEveryRuneSlot(bool block)
{
    for (const auto& card : mainManager->EveryRuneSlot())
        card->SetBlocked(block);
}

// A part has to match the main runestone in type and tier: a main one of type 1 and tier 2 leaves
// only cards of type 1 and tier 2 open. At the top tier every card is blocked.
void TeamEquipManager::BlockExceptUpgradeableRuneSlot()
{
    const CurrentRuneInfo& main = MainRune();
    for (const auto& card : mainManager->EveryRuneSlot())
        card->SetBlocked(main.currentTier >= kTopTier || card->runeType != main.currentRuneType ||
                         card->runeTier != main.currentTier);
}

// Only marks the card and shows its popup. The runestone enters a slot when
// ClickInsertSelectedPartRune is called, and closing the popup drops the pick.
void TeamEquipManager::PickPartRune(int dataIndex, RuneSlot& card)
{
    SoundManager::Instance().ClickSound();
    SetSelectedRuneSlotIndicator(currentSelectedPartRuneSlot, &card);
    currentSelectedPartRuneSlot = &card;
    currentSelectedPartRuneDataIndex = dataIndex;
    SetRuneUpgradePartRunePopup(dataIndex);
    runeUpgradePartRunePopupObject->SetActive(true);
}

void TeamEquipManager::SetRuneUpgradePartRunePopup(int dataIndex)
{
    const CurrentRuneInfo& rune = DataManager::Instance().currentRuneInfo.at(dataIndex);
    runeUpgradePartRunePopupObject->Show(rune);
    // Show has just given this text the colour of the perk's type, so the tier colour must be set
    // after it.
    runeUpgradePartRunePopupObject->runestonePerkText->color = UIReference::instance->tierColor.at(rune.currentTier);
    upgrade_selectButtonText->text = Tr(GeneralText::Select);
}

// The card and the index are cleared together, so that neither outlives the other as half a pick.
void TeamEquipManager::InitializePartRuneSlotIndicator()
{
    SetSelectedRuneSlotIndicator(std::exchange(currentSelectedPartRuneSlot, nullptr), nullptr);
    currentSelectedPartRuneDataIndex = kNone;
}

void TeamEquipManager::CloseRuneUpgradePopup()
{
    SoundManager::Instance().ClickSound();
    InitializePartRuneSlotIndicator();
    runeUpgradePartRunePopupObject->SetActive(false);
    SetRunstoneStorageText();
}

void TeamEquipManager::ClickInsertSelectedPartRune()
{
    SoundManager::Instance().ClickSound();
    const int part = currentSelectedPartRuneDataIndex;
    // Finds the first free slot: with slot 0 filled and slot 1 empty the result is 1. With none
    // free it is the size of the array, which the test below turns away.
    const auto slot = std::ranges::find(insertedRuneSlotIndex, kNone) - insertedRuneSlotIndex.begin();
    // As a part of itself, the main runestone would be used up.
    if (slot < kPartSlotCount && currentSelectedPartRuneSlot && part != currentSelectedMainRuneDataIndex) {
        insertedRuneSlotIndex[slot] = part;
        // The card is hidden while its runestone lies in the slot, so it cannot be picked for a
        // second one. The pointer lets ReturnPart show it again.
        insertedRuneSlotObject[slot] = &currentSelectedPartRuneSlot->Object();
        insertedRuneSlotObject[slot]->SetActive(false);
        runeUpgradePartRuneSlot[slot].Show(DataManager::Instance().currentRuneInfo[part]);
        ResetRuneUpgradeButton();
    }
    // Closing clears the pick, so it has to come after the part has been stored.
    CloseRuneUpgradePopup();
}

// Also works on an empty slot, where the card pointer is null and nothing is shown again. It
// leaves the button alone, so that a caller emptying several slots can work it out once at the
// end.
void TeamEquipManager::ReturnPart(int slotIndex)
{
    runeUpgradePartRuneSlot[slotIndex].runeObject->SetActive(false);
    insertedRuneSlotIndex[slotIndex] = kNone;
    if (SceneObject* card = std::exchange(insertedRuneSlotObject[slotIndex], nullptr))
        card->SetActive(true);
}

void TeamEquipManager::RemoveInsertedRuneInRuneUpgradePanel(int slotIndex)
{
    // A tap on an empty slot does nothing, not even a sound.
    if (insertedRuneSlotIndex.at(slotIndex) == kNone)
        return;
    SoundManager::Instance().ClickSound();
    ReturnPart(slotIndex);
    ResetRuneUpgradeButton();
}

void TeamEquipManager::RemoveAllInsertedRuneInRuneUpgradePanel()
{
    for (int slot = 0; slot < kPartSlotCount; ++slot)
        ReturnPart(slot);
    ResetRuneUpgradeButton();
}

void TeamEquipManager::ResetRuneUpgradeButton()
{
    const CurrentRuneInfo& main = MainRune();
    const auto& prices = RunestoneInfoManager::instance->runeUpgradePriceInfo.at(main.currentRuneType);
    const bool canRise = main.currentTier < kTopTier;
    // Ready means a tier to rise to and no slot left at kNone. With a single slot empty the price
    // still shows, but the button is drawn as not ready.
    const bool ready = canRise && std::ranges::count(insertedRuneSlotIndex, kNone) == 0;
    // The top tier has no next step to pay for, so the table is not read and the price is 0.
    upgradeRunePrice = canRise ? prices.upgradeTierPrice[main.currentTier] : 0;

    upgrade_runeButtonText->text = Tr(GeneralText::Upgrade);
    ShowPrice(*upgrade_runeButton, *upgrade_runeButtonImage, *upgrade_runeButtonPriceText, upgradeRunePrice, ready);
}

void TeamEquipManager::ClickRuneUpgradeButton()
{
    DataManager& data = DataManager::Instance();
    if (upgradeRunePrice > data.currentGold) {
        mainManager->OpenNotEnoughResourcePopup();
        return;
    }
    SoundManager::Instance().SmithStartSound();
    StartRoutine(RuneUpgradeProcess());
    // Counted as soon as the gold test has passed, once for the day and once for the week, without
    // waiting for the animation.
    AddSaturating(data.dailyQuestSolvedCondition[DailyQuest::RuneUpgrades]);
    AddSaturating(data.weeklyQuestSolvedCondition[WeeklyQuest::RuneUpgrades]);
    CloseRuneUpgradePopup();
}

// The record changes at once, with the payment, so that a save in the middle has both or neither; the forge only shows
// the change later.
Routine TeamEquipManager::RuneUpgradeProcess()
{
    mainManager->blockPanel->SetActive(true);
    DataManager::Instance().currentGold -= upgradeRunePrice;
    ResetResourceText();
    for (int slot = 0; slot < kPartSlotCount; ++slot) {
        if (const int part = std::exchange(insertedRuneSlotIndex[slot], kNone); part != kNone)
            RunestoneInfoManager::RemoveRune(part);
        // The card is not shown again as in ReturnPart, because its runestone no longer exists.
        insertedRuneSlotObject[slot] = nullptr;
        // The picture of the part stays until the covers have shut, but it can no longer be taken
        // out, so its cancel mark goes at once.
        runeUpgradePartRuneSlot[slot].runeCancelImage->SetEnabled(false);
    }
    // Copied before the reroll overwrites the record, since the result popup compares the two.
    runeBeforeUpgrade_ = MainRune();
    // The upgrade rolls a new runestone of the same type one tier higher, so tier 1 becomes 2, and
    // the perk is drawn again instead of being carried over.
    RerollMainRune(runeBeforeUpgrade_.currentTier + 1);
    SetCoversOpen(false);
    co_await Seconds{kCoverTime};

    for (const auto& slot : runeUpgradePartRuneSlot) {
        // The parts disappear behind the shut covers, and the cancel marks return for the next
        // ones.
        slot.runeObject->SetActive(false);
        slot.runeCancelImage->SetEnabled(true);
    }
    for (const auto& sparkle : runeUpgradeSparkleParticle)
        sparkle->Play();
    co_await Seconds{kSparkleTime};

    SetCoversOpen(true);
    ShowRuneUpgradeResultPopup();
    runeUpgradeMainRuneSlot.Show(MainRune());
    SetUpgradeRuneTitleText();
    ResetRuneUpgradeButton();
    // The main runestone is a tier higher now, so other cards match it than before.
    BlockExceptUpgradeableRuneSlot();
    mainManager->SortingCurrentRuneSlotWithoutChangingData(false);
    co_await Seconds{kCoverTime};

    mainManager->blockPanel->SetActive(false);
}

// Shared by the upgrade and the transformation, which differ in the tier they pass. The record is
// overwritten at its own index, so an arrow's socket that refers to it by index still finds it.
void TeamEquipManager::RerollMainRune(int tier) const
{
    const int perkID = Random::Range(0, PerkInfoManager::instance->perkCategoryCount);
    RunestoneInfoManager::instance->CopyNewRuneToSpecificDataIndex(currentSelectedMainRuneDataIndex,
                                                                   MainRune().currentRuneType, perkID, tier);
}

void TeamEquipManager::ShowRuneUpgradeResultPopup()
{
    upgradeRuneResultPopup_object->SetActive(true);
    SetRuneUpgradeResultPopup();
}

void TeamEquipManager::SetRuneUpgradeResultPopup()
{
    const CurrentRuneInfo& before = runeBeforeUpgrade_;
    const CurrentRuneInfo& after = MainRune();

    upgradeRuneResultPopup_titleTierText->text = "<color=#A5EF31>" + Tr(GeneralText::RuneUpgradeResult) + "</color>";
    upgradeRuneResultPopup_prev->ShowForUpgrade(before);
    upgradeRuneResultPopup_after->ShowForUpgrade(after);
    upgradeRuneResultPopup_after->ColourChangesFrom(before, after);
    for (int line = 0; line < kRuneOptionLines; ++line) {
        const bool hasOption = after.statOptionID[line] != kNone;
        // An option gained with the upgrade has no counterpart in the old record, so the left side
        // says that there was none. A line without an option afterwards has its indicator hidden
        // instead.
        if (hasOption && before.statOptionID[line] == kNone)
            upgradeRuneResultPopup_prev->titleOptionText[line]->text = Tr(TeamEquipText::NoOption);
        upgradeRuneResultPopup_indicators[OptionRows + line]->SetActive(hasOption);
    }
    // The indicator between the tiers takes the colour of the tier that was reached.
    upgradeRuneResultPopup_indicators[TierRow]->Object().GetInChildren<Image>()->color =
        UIReference::instance->tierColor.at(after.currentTier);
    PointUp(upgradeRuneResultPopup_indicators);
}

void TeamEquipManager::CloseRuneUpgradeResultPopup()
{
    SoundManager::Instance().ClickSound();
    upgradeRuneResultPopup_object->SetActive(false);
}

} // namespace qw
