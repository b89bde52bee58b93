#pragma once

// What the market sells, as its tables describe it.

#include "core/records.h"
#include "platform/base/enum.h"
#include "tables/item_info.h"

namespace qw {

QW_ENUM(MarketMenu, Package, Bundle, Rubyshop, Consumable, Blackmarket);
/// Cash is paid in coupons and a video with a universal coin; in-house goods reward a visit to another title's page.
QW_ENUM(PriceUnit, Cash, Ruby, Advert, Inhouse);
QW_ENUM(PurchaseLimitTerm, Day, Week, Month, Eternal);

/// Some items, and how many of each.
struct PackItemInfo {
    QW_RECORD(PackItemInfo)

    ItemIds itemIndex;
    std::vector<int> itemAmount;

    /// For a `Validate`.
    void ExpectToFit(size_t places) const;
};

/// The goods of one slot.
struct GeneralSlotInfo {
    QW_RECORD(GeneralSlotInfo)

    std::string desc;
    /// Also names the price in coupons.
    TextKey titleString;
    Sprite mainSprite;
    PriceUnit priceUnit = PriceUnit::Ruby;
    /// Rubies in digits, or the key of a video's or a visit's label.
    std::string priceString;
    bool hotIconActivate = false;
    std::string hotIconString;
    bool purchaseLimitActivate = false;
    PurchaseLimitTerm purchaseLimitTerm = PurchaseLimitTerm::Day;
    int purchaseLimitMaxCount = 0;
    bool itemCountActivate = false;
    int itemCount = 0;
    StageRewardType rewardType = StageRewardType::Item;
    PackItemInfo packItemInfo;
    int rewardArrowID = kNone;
    Rune rune;

    bool IsSoldOut(int bought) const { return purchaseLimitActivate && bought >= purchaseLimitMaxCount; }
};

/// A pack. It pays at once, day by day from a calendar, or rank by rank of the throne.
struct PackInfo {
    QW_RECORD(PackInfo)

    /// By calendar day.
    std::vector<PackItemInfo> packItemInfo;
    /// What its page lists. The newcomer pack has an entry for each throne level.
    PackItemInfo sumOfPackItemInfo;
    bool dailyPack = false;
    int maxLimitPurchaseCount = 1;
    Sprite mainSprite;
    TextKey descTitleID, descInfoID;
    std::string priceString;
};

} // namespace qw
