#pragma once

#include "core/record_indexes.h"
#include "equipment/cards/card.h"

namespace qw {

/// A card of the arrow inventory: an arrow, or something that the blacksmith feeds to one.
class InventoryCard : public Card {
    QW_COMPONENT(InventoryCard, Card)

    static constexpr std::string_view slotSelectedIndicatorImageName = "SelectedIndicatorImage";
    static constexpr std::string_view slotCardBlockImageName = "Block_Card";

    Handle<Image> slotImage, slotSelectedIndicatorImage, slotCardBlockImage;
    /// The blacksmith's merge slot that holds the card; none while it lies in the inventory.
    int upgradeMergedIndex = kNone;

    void ConnectReferences() override;
    /// A blocked card is darkened, takes no click and sorts behind the others.
    virtual void SetBlocked(bool blocked);
    bool IsBlocked() const;

protected:
    void ShowTier(int tier);
};

} // namespace qw
