/*
 * Draws a rune reward from three numbers: the tier picks the card, the type picks the stone, and
 * type and perk id together pick the sign, all from shared tables.
 */
#include "lobby/rune_item_slot.h"

#include "platform/content/describe.h"
#include "platform/ui/image.h"
#include "tables/perk_info_manager.h"
#include "tables/ui_reference.h"

namespace qw {

QW_DESCRIBE(RuneItemSlot)
{
    QW_FIELDS(cardImage, runeTypeImage, runePerkImage);
}

void RuneItemSlot::Show(int runeType, int runePerkID, int runeTier)
{
    cardImage->sprite = UIReference::instance->item_Card.at(runeTier);
    runeTypeImage->ShowAtNativeSize(UIReference::instance->runestoneMain.at(runeType));
    runePerkImage->ShowAtNativeSize(PerkInfoManager::instance->Info(runeType, runePerkID).runeSprite);
}

} // namespace qw
