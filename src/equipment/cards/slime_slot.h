#pragma once

#include "equipment/cards/inventory_card.h"

namespace qw {

class Sprite;

/// One slime, which the blacksmith turns into an arrow's experience.
class SlimeSlot : public InventoryCard {
    QW_COMPONENT(SlimeSlot, InventoryCard)

    static constexpr std::string_view slotSlimeImageName = "SlimeImage";
    static constexpr std::string_view slotSlimeBlockImageName = "Block_Slime";

    Handle<Image> slotSlimeImage, slotSlimeBlockImage;
    /// Indexes `slimeArrowExpItem`.
    int currentSlimeID = 0;

    void ConnectReferences() override;
    void SetBlocked(bool blocked) override;
    /// Draws the card of `currentSlimeID` with that item's picture.
    void Show(const Sprite& picture);
};

} // namespace qw
