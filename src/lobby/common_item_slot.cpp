/*
 * Draws an item's icon and whole amount, and hands out the press and release events of its trigger
 * for other code to listen to.
 */
#include "lobby/common_item_slot.h"

#include "platform/base/numbers.h"
#include "platform/content/describe.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_trigger.h"
#include "platform/ui/text.h"

namespace qw {

QW_DESCRIBE(CommonItemSlot)
{
    QW_FIELDS(itemImage, countText, buttonTrigger);
}

void CommonItemSlot::Show(Sprite icon, float amount)
{
    itemImage->ShowAtNativeSize(icon);
    countText->text = FormatWhole(amount);
}

Event& CommonItemSlot::entry_PointerDown()
{
    return buttonTrigger->onDown;
}

Event& CommonItemSlot::entry_PointerUp()
{
    return buttonTrigger->onUp;
}

// Clears both events, since a listener left on either would still act for the previous item.
void CommonItemSlot::RemoveAllListenersTrigger()
{
    entry_PointerDown().RemoveAllListeners();
    entry_PointerUp().RemoveAllListeners();
}

} // namespace qw
