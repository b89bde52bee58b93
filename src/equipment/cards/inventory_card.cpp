/*
 * Binds the images shared by inventory cards, draws the card of a tier, and keeps the blocked
 * state in the block image itself, which SetBlocked switches and IsBlocked reads back.
 */
#include "equipment/cards/inventory_card.h"

#include "platform/content/describe.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "tables/ui_reference.h"

namespace qw {

QW_DESCRIBE(InventoryCard)
{
    QW_STATE(upgradeMergedIndex);
}

void InventoryCard::ConnectReferences()
{
    Card::ConnectReferences();
    slotImage = &Require<Image>();
    slotSelectedIndicatorImage = ImageNamed(slotSelectedIndicatorImageName);
    slotCardBlockImage = ImageNamed(slotCardBlockImageName);
}

void InventoryCard::SetBlocked(bool blocked)
{
    slotCardBlockImage->SetEnabled(blocked);
    slotButton->interactable = !blocked;
}

bool InventoryCard::IsBlocked() const
{
    return slotCardBlockImage->IsEnabled();
}

void InventoryCard::ShowTier(int tier)
{
    const Sprite card = UIReference::instance->Arrow_Card.at(tier);
    slotImage->ShowAtNativeSize(card);
    // The block image takes the same sprite so that its outline matches the card's.
    slotCardBlockImage->ShowAtNativeSize(card);
}

} // namespace qw
