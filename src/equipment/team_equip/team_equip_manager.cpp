/*
 * Runs the opening of the armory panel and the choice of the arrow it shows. Opening fills the
 * texts, borrows the lobby's inventory and then picks the main archer's card through the same path
 * as a tap. That path stores the card and its data index, and the drawing code reads the arrow
 * back through that index, so the selection has to be stored before anything is drawn.
 */
#include "equipment/team_equip/team_equip_manager.h"

#include "core/data_manager.h"
#include "core/sound_manager.h"
#include "equipment/cards/arrow_slot.h"
#include "lobby/main_manager.h"
#include "platform/base/numbers.h"
#include "platform/content/describe.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tables/arrow_info_manager.h"
#include "tables/translation.h"
#include "tables/ui_reference.h"

namespace qw {
namespace {

/// Over the frame and the arrow's details, and under everything that slides or pops up.
constexpr size_t kInventoryPlace = 4;

} // namespace

QW_DESCRIBE(TeamEquipManager)
{
    QW_FIELDS(teamEquipPanel, currentPossessArrowCountText, selectedArrowElementalImage, selectedArrowTitleText,
              goldText, rubyText, blacksmithButtonText, equipButtonText, backButtonText);
    QW_STATE(currentSelectedArrowSlotDataIndex, currentSelectedArrowSlot);
    QW_OPERATIONS(InitTeamEquipPanel, SetExtraText, ResetResourceText, ResetTopUIInfo, ResetTopUIArrowInfo);
    DescribeArcherPositions(type);
    DescribeArrowDetails(type);
    DescribeRuneStorage(type);
    DescribeRuneUpgrade(type);
    DescribeRuneTransformation(type);
    DescribeRuneDebug(type);
}

void TeamEquipManager::OnCreate()
{
    mainManager = &FindComponent<MainManager>();
}

void TeamEquipManager::InitTeamEquipPanel()
{
    SetExtraText();
    ResetResourceText();
    mainManager->LendInventoryTo(*teamEquipPanel, kInventoryPlace, InventorySide::Left);
    mainManager->ResetInventoryArrowSlot(InventoryMode::TeamEquip);

    // Forget the last visit's selection first. With the old index still set, ShowArrowInfo would
    // take the same arrow for a repeated tap and return before drawing it.
    currentSelectedArrowSlot = nullptr;
    currentSelectedArrowSlotDataIndex = kNone;
    const int mainArrow = DataManager::Instance().currentArrowEquippedPosition[kMainArcher];
    for (const auto& card : mainManager->currentInventoryArrowSlot)
        if (card->dataSlotIndex == mainArrow)
            ShowArrowInfo(*card, mainArrow);

    CloseRunestoneStoragePanel();
    // Set the position outright, so that the storage starts out of sight wherever it stood before.
    runestoneStoragePanel->SetLocalPosition(kStorageParked);
    ResetTopUIInfo();
}

void TeamEquipManager::ShowArrowInfo(ArrowSlot& target, int dataIndex)
{
    SoundManager::Instance().ClickSound();
    // A second tap on the selected arrow only clicks: open popups and equip mode stay as they are.
    if (dataIndex == currentSelectedArrowSlotDataIndex)
        return;
    CloseAllPopup();
    if (currentSelectedArrowSlot)
        currentSelectedArrowSlot->slotSelectedIndicatorImage->SetEnabled(false);
    // The old card's mark goes off before this one goes on, so a card that is both old and new
    // ends up marked.
    target.slotSelectedIndicatorImage->SetEnabled(true);
    currentSelectedArrowSlot = &target;
    currentSelectedArrowSlotDataIndex = dataIndex;

    // From here on the steps work on the selected arrow, so they follow the two assignments above.
    EndEquipMode();
    ShowArrowDetails();
    SetLockButtonImage();
    ResetTopUIArrowInfo();
}

void TeamEquipManager::SetExtraText()
{
    blacksmithButtonText->text = Tr(LobbyText::Blacksmith);
    equipButtonText->text = Tr(GeneralText::Equip);
    backButtonText->text = Tr(LobbyText::Armory);
}

void TeamEquipManager::ResetResourceText()
{
    const DataManager& data = DataManager::Instance();
    // Rounded down, so a label never shows more than the player holds: 99.7 gold counts as 99.
    for (const auto& label : goldText)
        label->text = FormatWhole(std::floor(data.currentGold));
    for (const auto& label : rubyText)
        label->text = FormatWhole(std::floor(data.currentRuby));
}

void TeamEquipManager::ResetTopUIInfo()
{
    ShowArrowCount();
    ResetTopUIArrowInfo();
}

void TeamEquipManager::ShowArrowCount()
{
    const DataManager& data = DataManager::Instance();
    currentPossessArrowCountText->text = fmt::format("{}/{}", data.currentHaveArrowCount, data.maxHaveArrowCount);
}

void TeamEquipManager::ResetTopUIArrowInfo()
{
    const ArrowInfo& info = ArrowInfoManager::instance->InfoOfOwned(currentSelectedArrowSlotDataIndex);
    selectedArrowElementalImage->ShowAtNativeSize(
        UIReference::instance->Arrow_Elemental[Index(info.arrowElementalAttribute)]);
    // The title comes from the arrow's table entry, but the tier from the player's own record.
    selectedArrowTitleText->text =
        fmt::format("{}  <size=10>{}</size>", Tr(info.title), Tr(ColorTierText(SelectedArrow().currentTier)));
}

// Needs a selected arrow, as `at` checks the index. The result refers into the player record, so a
// write through it changes the player's data.
CurrentArrowInfo& TeamEquipManager::SelectedArrow() const
{
    return DataManager::Instance().currentArrowInfo.at(currentSelectedArrowSlotDataIndex);
}

CurrentRuneInfo& TeamEquipManager::MainRune() const
{
    return DataManager::Instance().currentRuneInfo.at(currentSelectedMainRuneDataIndex);
}

void TeamEquipManager::Refuse(const std::string& reason) const
{
    mainManager->RefuseWithNotice(reason);
}

} // namespace qw
