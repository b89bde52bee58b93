/*
 * Fills a slot from an arrow's table row: the row's tier picks the card behind it, and one sprite
 * serves both the arrow and its shadow.
 */
#include "lobby/arrow_item_slot.h"

#include "platform/content/describe.h"
#include "platform/ui/image.h"
#include "tables/arrow_info_manager.h"
#include "tables/ui_reference.h"

namespace qw {

QW_DESCRIBE(ArrowItemSlot)
{
    QW_FIELDS(cardImage, arrowImage, arrowShadowImage);
}

void ArrowItemSlot::Show(int arrowID)
{
    const ArrowInfo& arrow = ArrowInfoManager::instance->arrowInfo.at(arrowID);
    cardImage->sprite = UIReference::instance->item_Card[arrow.basicTier];
    arrowImage->sprite = arrowShadowImage->sprite = arrow.sprite;
}

} // namespace qw
