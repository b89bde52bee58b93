#pragma once

#include "core/enumerations.h"
#include "equipment/cards/inventory_card.h"

namespace qw {

/// One owned arrow, with its level, element and socketed runestones. It keeps a copy of what the inventory sorts by,
/// which nothing refreshes: a screen that changes the record builds its cards again.
class ArrowSlot : public InventoryCard {
    QW_COMPONENT(ArrowSlot, InventoryCard)

    static constexpr std::string_view slotArrowImageName = "ArrowImage";
    static constexpr std::string_view slotArrowShadowImageName = "ArrowShadow";
    static constexpr std::string_view slotLevelTextName = "LevelText";
    static constexpr std::string_view slotSuperLevelTextName = "SuperLevelText";
    static constexpr std::string_view slotElementAttributeImageName = "ElementAttributeImage";
    static constexpr std::string_view slotEquipIndicatorImageName = "EquipIndicator";
    static constexpr std::array<std::string_view, kPerkTypeCount> slotRuneslotName{"BasicRune", "UniqueRune",
                                                                                   "UltimateRune"};
    static constexpr std::string_view slotEquipIndicatorBlockImageName = "Block_EquipIndicator";
    static constexpr std::string_view slotArrowBlockImageName = "Block_Arrow";
    static constexpr std::string_view slotLockImageName = "LockImage";

    Handle<Image> slotArrowImage, slotArrowShadowImage;
    Handle<Text> slotLevelText, slotSuperLevelText;
    Handle<Image> slotElementAttributeImage, slotEquipIndicatorImage;
    std::array<Handle<SceneObject>, kPerkTypeCount> slotRuneslotGameObject;
    Handle<Image> slotEquipIndicatorBlockImage, slotArrowBlockImage, slotLockImage;

    /// Into `currentArrowInfo`.
    int dataSlotIndex = kNone;
    int currentArrowID = 0;
    int currentTier = 0;
    int currentLevel = 0;
    int currentSuperLevel = 0;
    ElementalAttribute elementAttribute = ElementalAttribute::Creature;
    /// An archer carries the arrow.
    bool equipState = false;

    void ConnectReferences() override;
    /// Unblocking also takes the lock mark off.
    void SetBlocked(bool blocked) override;
    /// Copies the values of the arrow at `dataSlotIndex`, if there is one.
    void SetData();
    /// Becomes the card of an owned arrow, in all but the equipped mark.
    void Show(int dataIndex);
    void ShowRunestones(int dataIndex);
    void SetEquipped(bool equipped);
};

/// "+3", or nothing for an arrow without super levels.
std::string SuperLevelText(int superLevel);

} // namespace qw
