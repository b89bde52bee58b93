/*
 * Lists the fields of the closet, lab and prize wheel records for the content system.
 */
#include "tables/facility_info.h"

#include "platform/content/describe.h"

namespace qw {

// Each list in these three descriptions names every field of its struct, in the order of
// declaration, so a field added to a struct needs adding here too.
QW_DESCRIBE_RECORD(ClosetInfo)
{
    QW_FIELDS(desc, titleKey, equipStatDescKey, collectStatDescKey, mainSprite, secondSprite, maxLevel,
              initEquipAbility, increaseEquipAbility, initCollectAbility, increaseCollectAbility, buyPrice,
              upgradeInitPrice, upgradeIncreasePrice);
}

QW_DESCRIBE_RECORD(LabUpgradeInfo)
{
    QW_FIELDS(desc, titleID, descID, icon, maxLevel, percentage, initAbility, increaseAbility, abilityCalculateType,
              resourceType, initPrice, increasePrice, priceCalculateType);
}

QW_DESCRIBE_RECORD(SpinhouseItemInfo)
{
    QW_FIELDS(rotationIndex, yellowItemIndex, yellowItemAmount, purpleItemIndex, purpleItemAmount, redItemIndex,
              redItemAmount, greenItemIndex, greenItemAmount);
}

} // namespace qw
