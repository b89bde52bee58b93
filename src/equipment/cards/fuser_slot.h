#pragma once

#include "equipment/cards/inventory_card.h"

namespace qw {

class Sprite;

/// One fuser, which stands in for an arrow of its tier at the blacksmith's.
class FuserSlot : public InventoryCard {
    QW_COMPONENT(FuserSlot, InventoryCard)

    static constexpr std::string_view slotFuserImageName = "FuserImage";
    static constexpr std::string_view slotFuserBlockImageName = "Block_Fuser";

    Handle<Image> slotFuserImage, slotFuserBlockImage;
    /// Its tier, which indexes `arrowEvolutionFuser`.
    int currentFuserID = 0;

    void ConnectReferences() override;
    void SetBlocked(bool blocked) override;
    /// Draws the card of `currentFuserID` with that item's picture.
    void Show(const Sprite& picture);
};

} // namespace qw
