/*
 * Extends the inventory card with a slime picture and a second block image that follows the card's
 * blocked state.
 */
#include "equipment/cards/slime_slot.h"

#include "platform/content/describe.h"
#include "platform/ui/image.h"

namespace qw {

QW_DESCRIBE(SlimeSlot)
{
    QW_STATE(currentSlimeID);
}

void SlimeSlot::ConnectReferences()
{
    InventoryCard::ConnectReferences();
    slotSlimeImage = ImageNamed(slotSlimeImageName);
    slotSlimeBlockImage = ImageNamed(slotSlimeBlockImageName);
}

void SlimeSlot::SetBlocked(bool blocked)
{
    InventoryCard::SetBlocked(blocked);
    slotSlimeBlockImage->SetEnabled(blocked);
}

void SlimeSlot::Show(const Sprite& picture)
{
    // The slime's ID doubles as the tier, so currentSlimeID must be set before this call.
    ShowTier(currentSlimeID);
    slotSlimeImage->ShowAtNativeSize(picture);
    slotSlimeBlockImage->ShowAtNativeSize(picture);
}

} // namespace qw
