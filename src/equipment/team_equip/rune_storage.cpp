/*
 * Runs the runestone storage panel: slides it in and out, fills it, and moves runestones in and
 * out of the selected arrow's sockets. A tap on a filled socket or a stored card sets
 * currentSelectedMainRuneDataIndex, and the popups and their buttons then act on that record. The
 * link between arrow and runestone is kept on both sides, as an index in the arrow's socket and as
 * connectedArrowDataIndex in the runestone, so the two have to change together. ShowSocketChange
 * redraws the screen after such a change.
 */
#include "core/data_manager.h"
#include "core/sound_manager.h"
#include "equipment/cards/arrow_slot.h"
#include "equipment/cards/rune_slot.h"
#include "equipment/team_equip/rune_sheet.h"
#include "equipment/team_equip/team_equip_manager.h"
#include "lobby/main_manager.h"
#include "platform/animation/tween.h"
#include "platform/content/describe.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tables/arrow_info_manager.h"
#include "tables/translation.h"
#include "tables/ui_reference.h"

namespace qw {
namespace {

// Tiers count from 0, so an arrow of tier 0 gets just the error sound when an empty socket is
// tapped.
constexpr int kFirstTierWithSockets = 1;

} // namespace

void TeamEquipManager::DescribeRuneStorage(TypeInfo& type)
{
    QW_FIELDS(RuneStoragePanelMoveAnimationDuration, runestoneEquipIndicator, runestoneStoragePanel,
              runestone_basicSlotLayout, runestone_uniqueSlotLayout, runestone_ultimateSlotLayout, runestoneCountText,
              runestonePanelTitleText, runestoneBasicLayoutTitleText, runestoneUniqueLayoutTitleText,
              runestoneUltimateLayoutTitleText);
    QW_FIELDS(runestoneEquipPopup, equip_upgradeButtonText, equip_equipButtonText, runestoneUnequipPopup,
              unequip_upgradeButtonText, unequip_equipButtonText, unequip_equipButton);
    QW_STATE(currentSelectedMainRuneDataIndex, currentSelectedMainRuneSlot, currentRuneState,
             RuneStoragePanelMoveAnimationActivate);
    QW_OPERATIONS(ClickRunestoneSlotEmptyButton, ClickRunestoneSlotNotEmptyButton, RuneStoragePanelMoveAnimation,
                  CloseRunestoneStoragePanel, SetRunestoneStorage, SetRunstoneStorageText,
                  InitializeMainRuneSlotIndicator, SetRunestoneEquipPopup, SetRunestoneUnequipPopup,
                  CloseRuneEquipPopup, CloseRuneUnequipPopup, ResetRunestoneEquipIndicator, ClickEquipRunestoneButton,
                  ClickUnequipRunestoneButton);
}

void TeamEquipManager::ClickRunestoneSlotEmptyButton()
{
    if (SelectedArrow().currentTier >= kFirstTierWithSockets)
        OpenRunestoneStorage();
    else
        SoundManager::Instance().ErrorSound();
}

void TeamEquipManager::ClickRunestoneSlotNotEmptyButton(int runeType)
{
    ResetRunestoneEquipIndicator();
    runestoneEquipIndicator.at(runeType)->SetActive(true);
    OpenRunestoneStorage();
    // Expects a filled socket, because the index read here goes straight into the popup's record
    // lookup. Closing the other popup afterwards drops the highlighted card but leaves this index
    // alone.
    currentSelectedMainRuneDataIndex = SelectedArrow().currentEquippedRuneIndexFromDataManager[runeType];
    SetRunestoneEquipPopup(currentSelectedMainRuneDataIndex);
    CloseRuneUnequipPopup();
    runestoneEquipPopup->SetActive(true);
}

void TeamEquipManager::OpenRunestoneStorage()
{
    SoundManager::Instance().ClickSound();
    SetRunestoneStorage();
    StartRoutine(RuneStoragePanelMoveAnimation(true));
    SetRunstoneStorageText();
}

// A request during a move is dropped, and lets the next one through.
Routine TeamEquipManager::RuneStoragePanelMoveAnimation(bool open)
{
    // An open request for a panel that is already showing ends here too, so OpenRunestoneStorage
    // can ask without checking first.
    if (std::exchange(RuneStoragePanelMoveAnimationActivate, false) || (open && runestoneStoragePanel->IsActiveSelf()))
        co_return;
    RuneStoragePanelMoveAnimationActivate = true;
    constexpr Vec2 kAtRest{0.0f};
    if (open)
        runestoneStoragePanel->SetActive(true);
    // The start is set outright, so the slide covers its full way wherever the panel was left.
    runestoneStoragePanel->SetLocalPosition(open ? kStorageParked : kAtRest);
    Tween::MoveLocal(*runestoneStoragePanel, open ? kAtRest : kStorageParked, RuneStoragePanelMoveAnimationDuration);
    // Waits as long as the slide lasts. A closing panel has to stay active until then, or it would
    // vanish instead of sliding out.
    co_await Seconds{RuneStoragePanelMoveAnimationDuration};
    if (!open)
        runestoneStoragePanel->SetActive(false);
    RuneStoragePanelMoveAnimationActivate = false;
}

void TeamEquipManager::CloseRunestoneStoragePanel()
{
    SoundManager::Instance().ClickSound();
    StartRoutine(RuneStoragePanelMoveAnimation(false));
    mainManager->arrowInventoryarrangeButton->SetActive(true);
    CloseRunePopups();
    ShowWhatRunesGive();
}

void TeamEquipManager::SetRunestoneStorage()
{
    mainManager->ResetRunestoneSlot(*runestone_basicSlotLayout, *runestone_uniqueSlotLayout,
                                    *runestone_ultimateSlotLayout);
    // The forge makes the same call with false after moving the cards into its own grid.
    mainManager->SortingCurrentRuneSlotWithoutChangingData(true);
}

void TeamEquipManager::SetRunstoneStorageText()
{
    const DataManager& data = DataManager::Instance();
    runestoneCountText->text = fmt::format("{}/{}", data.currentHaveRuneCount, data.maxHaveRuneCount);
    runestonePanelTitleText->text = Tr(TeamEquipText::Runestones);
    runestoneBasicLayoutTitleText->text = Tr(TeamEquipText::BasicRunes);
    runestoneUniqueLayoutTitleText->text = Tr(TeamEquipText::UniqueRunes);
    runestoneUltimateLayoutTitleText->text = Tr(TeamEquipText::UltimateRunes);
}

// What a tap on a card means depends on currentRuneState: while Storing it opens the card's popup,
// while Upgrading it offers the card as a part, and while Transforming it does nothing.
void TeamEquipManager::ClickRunestoneSlotInStorage(int dataIndex, RuneSlot& thisRuneSlot)
{
    if (currentRuneState == Upgrading)
        PickPartRune(dataIndex, thisRuneSlot);
    if (currentRuneState != Storing)
        return;
    SoundManager::Instance().ClickSound();
    // Has to come before the assignment below, while the member still points to the card that
    // loses its highlight.
    SetSelectedRuneSlotIndicator(currentSelectedMainRuneSlot, &thisRuneSlot);
    currentSelectedMainRuneSlot = &thisRuneSlot;
    currentSelectedMainRuneDataIndex = dataIndex;
    SetRunestoneUnequipPopup(dataIndex);
    CloseRuneEquipPopup();
    runestoneUnequipPopup->SetActive(true);
}

// Either card may be null, and that half is then skipped. The old one is switched off before the
// new one is switched on, so a card tapped twice in a row ends up selected.
void TeamEquipManager::SetSelectedRuneSlotIndicator(RuneSlot* prevRuneSlot, RuneSlot* newRuneSlot)
{
    if (prevRuneSlot)
        prevRuneSlot->SetSelected(false);
    if (newRuneSlot)
        newRuneSlot->SetSelected(true);
}

void TeamEquipManager::InitializeMainRuneSlotIndicator()
{
    // Forgets the card but keeps currentSelectedMainRuneDataIndex, because the forge goes on
    // working with that runestone after CloseRunePopups.
    SetSelectedRuneSlotIndicator(std::exchange(currentSelectedMainRuneSlot, nullptr), nullptr);
}

// The popups are named after what the runestone is now. This one shows a runestone that sits in a
// socket, so its button reads Unequip, while the other shows a stored one and reads Equip.
void TeamEquipManager::SetRunestoneEquipPopup(int dataIndex)
{
    runestoneEquipPopup->Show(DataManager::Instance().currentRuneInfo.at(dataIndex));
    equip_upgradeButtonText->text = Tr(GeneralText::Upgrade);
    equip_equipButtonText->text = Tr(GeneralText::Unequip);
}

void TeamEquipManager::SetRunestoneUnequipPopup(int dataIndex)
{
    const CurrentRuneInfo& rune = DataManager::Instance().currentRuneInfo.at(dataIndex);
    runestoneUnequipPopup->Show(rune);
    unequip_upgradeButtonText->text = Tr(GeneralText::Upgrade);

    // Which types of socket are open depends on the tier of the selected arrow. A closed one
    // disables the button here, and ClickEquipRunestoneButton does not test it again.
    const auto& sockets = ArrowInfoManager::instance->arrowRuneEquipableByTier.at(SelectedArrow().currentTier);
    const bool fits = sockets.runeEquipable.at(rune.currentRuneType);
    const UIReference& ui = *UIReference::instance;
    unequip_equipButtonText->text = Tr(fits ? GeneralText::Equip : GeneralText::SocketClosed);
    unequip_equipButton->Require<Image>().sprite = fits ? ui.Btn_Equip : ui.Btn_Basic_Disabled;
    unequip_equipButton->interactable = fits;
}

void TeamEquipManager::CloseRuneEquipPopup()
{
    SoundManager::Instance().ClickSound();
    ResetRunestoneEquipIndicator();
    runestoneEquipPopup->SetActive(false);
}

void TeamEquipManager::CloseRuneUnequipPopup()
{
    SoundManager::Instance().ClickSound();
    InitializeMainRuneSlotIndicator();
    runestoneUnequipPopup->SetActive(false);
}

void TeamEquipManager::CloseRunePopups()
{
    CloseRuneEquipPopup();
    CloseRuneUnequipPopup();
}

void TeamEquipManager::ResetRunestoneEquipIndicator()
{
    for (const auto& highlight : runestoneEquipIndicator)
        highlight->SetActive(false);
}

void TeamEquipManager::ClickEquipRunestoneButton()
{
    SoundManager::Instance().ClickSound();
    // A reference, so that the assignment below writes into the arrow's record. The runestone's
    // type picks the socket.
    int& socket = SelectedArrow().currentEquippedRuneIndexFromDataManager.at(MainRune().currentRuneType);
    // The runestone that is pushed out must lose its link first, or it would go on naming this
    // arrow. If the socket holds 4 and 7 is chosen, record 4 is released, the socket becomes 7 and
    // record 7 gets the arrow's index.
    if (socket != kNone)
        DataManager::Instance().currentRuneInfo[socket].connectedArrowDataIndex = kNone;
    socket = currentSelectedMainRuneDataIndex;
    MainRune().connectedArrowDataIndex = currentSelectedArrowSlotDataIndex;
    ShowSocketChange();
}

void TeamEquipManager::ClickUnequipRunestoneButton()
{
    SoundManager::Instance().ClickSound();
    // The socket is found by type alone, so the main runestone has to be the one sitting in the
    // selected arrow, as it is after ClickRunestoneSlotNotEmptyButton.
    SelectedArrow().currentEquippedRuneIndexFromDataManager.at(MainRune().currentRuneType) = kNone;
    MainRune().connectedArrowDataIndex = kNone;
    ShowSocketChange();
}

// Changes no link itself, so callers update the records first. The popups close last, which also
// clears the highlights of the socket and the card.
void TeamEquipManager::ShowSocketChange()
{
    ResetRunstoneEquipImages();
    ResetRunestoneEquipImageInArrowSlot(currentSelectedArrowSlotDataIndex, *currentSelectedArrowSlot);
    ShowWhatRunesGive();
    ResetEquipUI();
    SetRunestoneStorage();
    CloseRunePopups();
}

void TeamEquipManager::ResetRunestoneEquipImageInArrowSlot(int dataIndex, ArrowSlot& arrowSlot)
{
    arrowSlot.ShowRunestones(dataIndex);
}

} // namespace qw
