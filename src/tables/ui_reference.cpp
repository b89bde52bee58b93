/*
 * Lists the fields of UIReference for its type description, through which code that knows the
 * class only by its TypeInfo can reach them; a field left out is not described.
 */
#include "tables/ui_reference.h"

#include "platform/content/describe.h"

namespace qw {

QW_DESCRIBE(UIReference)
{
    QW_FIELDS(Btn_Basic, Btn_Equip, Btn_Basic_Disabled, Btn_BlackSmithTab, Btn_BlackSmithTab_Disabled,
              Btn_Upgrade_Disabled, Btn_Upgrade_Gold, Btn_Upgrade_Crystal, Btn_Upgrade_Ruby, Arrow_Card,
              Arrow_Elemental, tierColor, perk_icon_background, perk_color, arrowPowerCompareIndicator, item_Card,
              runestoneMain, runeEquipable, lockButtonSprite, perkBookSprite, availableColor, unavailableColor,
              skillMaterialSprite, resourceSprite, checkbox);
}

} // namespace qw
