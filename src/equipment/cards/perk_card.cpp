/*
 * Fills a perk card from a HeldPerk: the background and text colour follow the perk's type, while
 * the icon and name come from its table row.
 */
#include "equipment/cards/perk_card.h"

#include "equipment/perk_lookup.h"
#include "platform/base/numbers.h"
#include "platform/content/describe.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tables/ui_reference.h"

namespace qw {

QW_DESCRIBE(PerkCard) {}

void PerkCard::ConnectReferences()
{
    Card::ConnectReferences();
    PerkIconbackImage = ImageNamed(perkIconbackImageName);
    perkIconImage = ImageNamed(perkIconImageName);
    perkNameText = TextNamed(perkName);
    perkLevelText = TextNamed(perkLevel);
    selectedIndicatorImage = ImageNamed(selectedIndicatorName);
}

void PerkCard::Show(const HeldPerk& perk)
{
    PerkIconbackImage->sprite = UIReference::instance->perk_icon_background.at(perk.type);
    perkIconImage->ShowAtNativeSize(perk.info->defaultSprite);
    perkNameText->text = perk.Title();
    // Levels are stored from 0 and shown from 1, so a stored 0 reads as 1 and a stored 4 as 5.
    perkLevelText->text = FormatWhole(perk.level + 1);
    perkNameText->color = perkLevelText->color = perk.TypeColor();
}

} // namespace qw
