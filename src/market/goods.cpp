/*
 * Names the fields of the market's records for the content system, and holds the check on a pack's
 * item lists.
 */
#include "market/goods.h"

#include "platform/content/describe.h"
#include "tables/validation.h"

namespace qw {

QW_DESCRIBE_RECORD(PackItemInfo)
{
    QW_FIELDS(itemIndex, itemAmount);
}

QW_DESCRIBE_RECORD(GeneralSlotInfo)
{
    QW_FIELDS(desc, titleString, mainSprite, priceUnit, priceString, hotIconActivate, hotIconString,
              purchaseLimitActivate, purchaseLimitTerm, purchaseLimitMaxCount, itemCountActivate, itemCount, rewardType,
              packItemInfo, rewardArrowID, rune);
}

QW_DESCRIBE_RECORD(PackInfo)
{
    QW_FIELDS(packItemInfo, sumOfPackItemInfo, dailyPack, maxLimitPurchaseCount, mainSprite, descTitleID, descInfoID,
              priceString);
}

// The two lists are read side by side, so they must be equally long. With 4 places, three items
// with amounts 5, 1 and 2 pass; an empty list, a fifth item or an amount of 0 does not.
void PackItemInfo::ExpectToFit(size_t places) const
{
    Expect(!itemIndex.empty() && itemIndex.size() <= places, fmt::format("1 to {} items", places));
    Expect(itemAmount.size() == itemIndex.size() && AllAboveZero(itemAmount), "an amount above 0 for each item");
}

} // namespace qw
