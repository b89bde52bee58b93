/*
 * Shows whether a calendar day's items can be claimed, and lets go of the button's listeners when
 * the slot is destroyed.
 */
#include "market/daily_pack_slot.h"

#include "lobby/common_item_slot.h"
#include "platform/content/describe.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tables/translation.h"
#include "tables/ui_reference.h"

namespace qw {

QW_DESCRIBE(DailyPackSlot)
{
    QW_FIELDS(dayText, commonItemSlot, getButton, getButtonImage, getButtonText);
}

// Due and unclaimed can be pressed; claimed is greyed and says so; a day not yet due is greyed but
// still reads Claim.
void DailyPackSlot::ShowState(bool due, bool claimed)
{
    const UIReference& look = *UIReference::instance;
    getButton->interactable = due && !claimed;
    getButtonImage->sprite = getButton->interactable ? look.Btn_Basic : look.Btn_Basic_Disabled;
    getButtonText->text = Tr(claimed ? GeneralText::Claimed : GeneralText::Claim);
}

void DailyPackSlot::OnDestroy()
{
    if (getButton)
        getButton->onClick.RemoveAllListeners();
}

} // namespace qw
