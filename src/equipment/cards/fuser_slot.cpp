/*
 * Draws a fuser as a card, with one picture for both its normal and its blocked image.
 */
#include "equipment/cards/fuser_slot.h"

#include "platform/content/describe.h"
#include "platform/ui/image.h"

namespace qw {

QW_DESCRIBE(FuserSlot)
{
    QW_STATE(currentFuserID);
}

void FuserSlot::ConnectReferences()
{
    InventoryCard::ConnectReferences();
    slotFuserImage = ImageNamed(slotFuserImageName);
    slotFuserBlockImage = ImageNamed(slotFuserBlockImageName);
}

void FuserSlot::SetBlocked(bool blocked)
{
    InventoryCard::SetBlocked(blocked);
    slotFuserBlockImage->SetEnabled(blocked);
}

void FuserSlot::Show(const Sprite& picture)
{
    // The tier is read from currentFuserID, so the caller has to set that before calling Show.
    ShowTier(currentFuserID);
    slotFuserImage->ShowAtNativeSize(picture);
    slotFuserBlockImage->ShowAtNativeSize(picture);
}

} // namespace qw
