/*
 * Runs the equip mode, in which the player picks an archer for the selected arrow, and the lock
 * button. ClickEquipButton opens the mode, ClickEquipIndicator takes the chosen position, and
 * EndEquipMode closes it. Who holds what is stored twice, as an arrow for each position and as a
 * position in each arrow, and EquipSelectedArrow changes both together. Equipped arrows are locked
 * after such a change, and only then is the lock image redrawn.
 */
#include "battle/game_manager.h"
#include "core/data_manager.h"
#include "core/sound_manager.h"
#include "equipment/team_equip/team_equip_manager.h"
#include "lobby/main_manager.h"
#include "platform/base/log.h"
#include "platform/content/describe.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tables/arrow_info_manager.h"
#include "tables/translation.h"
#include "tables/ui_reference.h"

namespace qw {
namespace {

/// Two powers count as equal while they differ by no more than this share of their sum.
constexpr float kEqualPowerShare = 0.05f;
constexpr Color kLockedTint = Color::FromBytes(125, 125, 125);

UIReference::Comparison ComparePower(int selectedArrow, int otherArrow)
{
    const float selected = ArrowInfoManager::instance->ReturnArrowFinalPower(selectedArrow);
    const float other = ArrowInfoManager::instance->ReturnArrowFinalPower(otherArrow);
    // The margin grows with the powers: 100 against 110 differs by 10, within 210 * 0.05 = 10.5,
    // and counts as equal, while 100 against 120 differs by 20, beyond 11, and is Weaker.
    if (std::abs(selected - other) <= (selected + other) * kEqualPowerShare)
        return UIReference::AboutEqual;
    return selected < other ? UIReference::Weaker : UIReference::Stronger;
}

} // namespace

void TeamEquipManager::DescribeArcherPositions(TypeInfo& type)
{
    QW_FIELDS(arrowEquipUI, arrowEquipDescText, equipIndicator, equipArrowImage, equipIndicatorPowerImage,
              lockButtonImage, lockImage);
    QW_STATE(equipStateON);
    QW_OPERATIONS(ClickEquipButton, ClickEquipIndicator, ResetEquipUI, EquippedArrowSetLock, ClickLockButton,
                  SetLockButtonImage);
}

void TeamEquipManager::ClickEquipButton()
{
    // The main archer's arrow can be replaced by another but not moved away, which could leave
    // that archer without one.
    if (SelectedArrow().currentEquippedPositionIndex == kMainArcher) {
        Refuse(Tr(GeneralText::MainArrowCannotMove));
        Log::Diagnostic("메인궁수가 장착중인 화살");
        return;
    }
    SoundManager::Instance().ClickSound();
    equipStateON = true;
    arrowEquipUI->SetActive(true);
    arrowEquipDescText->text = Tr(TeamEquipText::ChooseArcher);
    ResetEquipUI();
}

void TeamEquipManager::ClickEquipIndicator(int positionIndex)
{
    SoundManager::Instance().ClickSound();
    // A negative position only closes the mode without equipping.
    if (equipStateON && positionIndex >= 0) {
        EquipSelectedArrow(positionIndex);
        // Must follow the swap, which unlocks the displaced arrow even when it only moved to
        // another archer.
        EquippedArrowSetLock();
        SetLockButtonImage();
    }
    EndEquipMode();
    mainManager->ResetArrowSlotEquipImage();
    mainManager->ResetArrowSlotArrangement();
}

// The arrow that was there takes the selected one's old place, which may be the inventory.
void TeamEquipManager::EquipSelectedArrow(int position)
{
    DataManager& data = DataManager::Instance();
    // Read before the swap overwrites it.
    const int oldPosition = SelectedArrow().currentEquippedPositionIndex;
    if (position == oldPosition) {
        Log::Diagnostic("Same Arrow");
        return;
    }
    // If arrow 7 moves from position 3 to position 1, held by arrow 4, position 1 gets 7 and
    // position 3 gets 4; if 7 came from the inventory, 4 ends up with kNone as its position.
    const int displaced =
        std::exchange(data.currentArrowEquippedPosition.at(position), currentSelectedArrowSlotDataIndex);
    SelectedArrow().currentEquippedPositionIndex = position;
    if (oldPosition != kNone)
        data.currentArrowEquippedPosition[oldPosition] = displaced;
    if (displaced != kNone) {
        data.currentArrowInfo[displaced].locked = false;
        data.currentArrowInfo[displaced].currentEquippedPositionIndex = oldPosition;
    }
}

void TeamEquipManager::EndEquipMode()
{
    equipStateON = false;
    arrowEquipUI->SetActive(false);
    ResetEquipUI();
}

void TeamEquipManager::ResetEquipUI()
{
    const DataManager& data = DataManager::Instance();
    for (int position = 0; position < kArcherCount; ++position) {
        SceneObject& marker = *equipIndicator[position];
        marker.SetActive(data.archerActivated[position]);
        // The marker object follows the archer, while its own picture and button work only in
        // equip mode.
        marker.Require<Image>().SetEnabled(equipStateON);
        marker.Require<Button>().SetEnabled(equipStateON);

        const int arrow = data.currentArrowEquippedPosition[position];
        equipArrowImage[position]->SetEnabled(arrow != kNone);
        equipIndicatorPowerImage[position]->SetEnabled(arrow != kNone);
        // An empty position has no arrow to look up or compare.
        if (arrow == kNone)
            continue;
        equipArrowImage[position]->ShowAtNativeSize(ArrowInfoManager::instance->InfoOfOwned(arrow).sprite);
        equipIndicatorPowerImage[position]->ShowAtNativeSize(
            UIReference::instance->arrowPowerCompareIndicator[ComparePower(currentSelectedArrowSlotDataIndex, arrow)]);
    }
    mainManager->gameManager->ResetArcherArrowSprite();
}

void TeamEquipManager::EquippedArrowSetLock()
{
    DataManager& data = DataManager::Instance();
    // Covers every position, so an equipped arrow that the player had unlocked is locked again.
    for (const int arrow : data.currentArrowEquippedPosition)
        if (arrow != kNone)
            data.currentArrowInfo[arrow].locked = true;
}

void TeamEquipManager::ClickLockButton()
{
    CurrentArrowInfo& arrow = SelectedArrow();
    if (arrow.currentEquippedPositionIndex == kMainArcher) {
        Refuse(Tr(GeneralText::MainArrowStaysLocked));
        Log::Diagnostic("Main Archer Equip this Arrow");
        return;
    }
    SoundManager::Instance().ClickSound();
    arrow.locked = !arrow.locked;
    SetLockButtonImage();
}

void TeamEquipManager::SetLockButtonImage()
{
    const bool locked = SelectedArrow().locked;
    lockImage->ShowAtNativeSize(
        UIReference::instance->lockButtonSprite[locked ? UIReference::Locked : UIReference::Unlocked]);
    lockButtonImage->color = locked ? kLockedTint : Color::White();
}

} // namespace qw
