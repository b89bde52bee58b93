/*
 * Turns a position in currentArrowInfo into a drawn card. Show copies the record's values through
 * SetData and then draws tier, pictures, element, levels and runestones from the copy and the
 * tables. ConnectReferences has to run first, as the drawing methods use the parts it finds.
 * Blocked and equipped marks are set separately, and Show leaves both as they were.
 */
#include "equipment/cards/arrow_slot.h"

#include "core/data_manager.h"
#include "equipment/perk_lookup.h"
#include "platform/base/numbers.h"
#include "platform/content/describe.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tables/arrow_info_manager.h"
#include "tables/ui_reference.h"

namespace qw {

QW_DESCRIBE(ArrowSlot)
{
    QW_STATE(dataSlotIndex, currentArrowID, currentTier, currentLevel, currentSuperLevel, elementAttribute, equipState);
}

void ArrowSlot::ConnectReferences()
{
    InventoryCard::ConnectReferences();
    slotArrowImage = ImageNamed(slotArrowImageName);
    slotArrowShadowImage = ImageNamed(slotArrowShadowImageName);
    slotLevelText = TextNamed(slotLevelTextName);
    slotSuperLevelText = TextNamed(slotSuperLevelTextName);
    slotElementAttributeImage = ImageNamed(slotElementAttributeImageName);
    slotEquipIndicatorImage = ImageNamed(slotEquipIndicatorImageName);
    // The names are listed by perk type, so the index used here is also the one that
    // ShowRunestones looks up.
    for (int type = 0; type < kPerkTypeCount; ++type)
        slotRuneslotGameObject[type] = &Object().Descendant(slotRuneslotName[type]);
    slotEquipIndicatorBlockImage = ImageNamed(slotEquipIndicatorBlockImageName);
    slotArrowBlockImage = ImageNamed(slotArrowBlockImageName);
    slotLockImage = ImageNamed(slotLockImageName);
}

void ArrowSlot::SetBlocked(bool blocked)
{
    InventoryCard::SetBlocked(blocked);
    slotArrowBlockImage->SetEnabled(blocked);
    // Reads equipState as it is now, so SetEquipped has to come before this call for a blocked
    // card to show the right mark.
    slotEquipIndicatorBlockImage->SetEnabled(blocked && equipState);
    if (!blocked)
        slotLockImage->SetEnabled(false);
}

void ArrowSlot::SetData()
{
    if (dataSlotIndex < 0)
        return;
    // An index past the end of the list throws here, while a negative one leaves the copied values
    // unchanged.
    const CurrentArrowInfo& arrow = DataManager::Instance().currentArrowInfo.at(dataSlotIndex);
    currentArrowID = arrow.currentArrowID;
    currentTier = arrow.currentTier;
    currentLevel = arrow.currentLevel;
    currentSuperLevel = arrow.currentSuperLevel;
    elementAttribute = ArrowInfoManager::instance->InfoOfOwned(dataSlotIndex).arrowElementalAttribute;
}

void ArrowSlot::Show(int dataIndex)
{
    dataSlotIndex = dataIndex;
    // Must come before the drawing below, which uses the copied tier, element and levels.
    SetData();
    ShowTier(currentTier);
    const Sprite picture = ArrowInfoManager::instance->InfoOfOwned(dataIndex).sprite;
    for (const auto& image : {slotArrowImage, slotArrowShadowImage, slotArrowBlockImage})
        image->ShowAtNativeSize(picture);
    slotElementAttributeImage->ShowAtNativeSize(UIReference::instance->Arrow_Elemental[Index(elementAttribute)]);
    // Levels are stored from zero, so a new arrow at 0 shows 1; a super level of 0 shows nothing.
    slotLevelText->text = FormatWhole(currentLevel + 1);
    slotSuperLevelText->text = SuperLevelText(currentSuperLevel);
    ShowRunestones(dataIndex);
}

void ArrowSlot::ShowRunestones(int dataIndex)
{
    for (int type = 0; type < kPerkTypeCount; ++type) {
        const CurrentRuneInfo* rune = SocketedRune(dataIndex, type);
        SceneObject& socket = *slotRuneslotGameObject[type];
        // An empty socket is switched off, so a card that is drawn again for another arrow does
        // not keep the earlier stone.
        socket.SetActive(rune != nullptr);
        if (rune)
            socket.Child(0).GetInChildren<Image>()->ShowAtNativeSize(PerkOf(*rune).info->runeSprite);
    }
}

void ArrowSlot::SetEquipped(bool equipped)
{
    equipState = equipped;
    slotEquipIndicatorImage->SetEnabled(equipped);
}

std::string SuperLevelText(int superLevel)
{
    return superLevel > 0 ? "+" + FormatWhole(superLevel) : "";
}

} // namespace qw
