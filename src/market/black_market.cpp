/*
 * Works out the black market's shelf from the day of play time, without chance, so the same day
 * and purchase counts give the same goods and prices. SetBlackmarketSlotInfo blanks the slots,
 * lets the Offer helpers fill them with base prices in digits, then parses those prices to raise
 * them by what was bought. BeginTerm clears the counts that have run out before it rebuilds and
 * redraws the shelf.
 */
#include "core/data_manager.h"
#include "core/time_manager.h"
#include "lobby/main_manager.h"
#include "market/market_manager.h"
#include "platform/content/describe.h"
#include "tables/arrow_info_manager.h"
#include "tables/perk_info_manager.h"
#include "tables/translation.h"
#include "tables/validation.h"

namespace qw {
namespace {

using TierPrices = std::array<int, kTierCount>;
constexpr TierPrices kArrowPrices{10, 25, 60, 150, 500, 1500};
// This shelf offers runes of tiers 0 to 2 only, so it does not reach the closing 0.
constexpr TierPrices kRunePrices{10, 25, 60, 150, 400, 0};

/// An arrow slot: how many lines it runs ahead of the day, and how many tiers above the day's lowest.
struct ArrowOffer {
    int slot;
    int lineShift;
    int tierStep;
};
// The day's lowest tier runs from 0 to 2, so these slots span tiers 0 to 2, 1 to 3 and 2 to 4.
// Their steps differ, so no two of them offer the same arrow on one day.
constexpr std::array<ArrowOffer, 3> kArrowOffers{{{0, 3, 0}, {1, 13, 1}, {3, 8, 2}}};
constexpr int kLowestTierCycle = 3;

/// Each list is offered in turn, a row a day.
struct ItemOffer {
    int itemID;
    int amount;
    int price;
};

/// Runestones of the lowest tiers come before the books.
constexpr int kRuneOrBookSlot = 2, kRuneDays = 3, kRunePerkShift = 8;
constexpr ItemOffer kBooks[] = {{Item::BasicBook, 25, 50}, {Item::UniqueBook, 10, 150}, {Item::UltimateBook, 2, 400}};

constexpr int kMaterialSlot = 4;
constexpr ItemOffer kMaterials[] = {
    {Item::CreatureMaterial, 50, 100}, {Item::CreatureMaterial, 150, 250}, {Item::MachineMaterial, 50, 100},
    {Item::MachineMaterial, 150, 250}, {Item::MagicMaterial, 50, 100},     {Item::MagicMaterial, 150, 250},
};

constexpr int kCurioSlot = 5;
constexpr ItemOffer kCurios[] = {
    {Item::VoidMaterial, 35, 100}, {Item::VoidMaterial, 105, 250}, {Item::Fuser1, 1, 30},     {Item::Fuser2, 1, 60},
    {Item::Fuser3, 1, 120},        {Item::Fuser4, 1, 220},         {Item::GoldTicket, 1, 50},
};

// A tier outside the table costs "0", which keeps the result parseable.
std::string PriceByTier(const TierPrices& prices, int tier)
{
    return std::to_string(IsIndex(tier, kTierCount) ? prices[tier] : 0);
}

void OfferArrow(GeneralSlotInfo& goods, int line, int tier)
{
    const ArrowInfoManager& arrows = *ArrowInfoManager::instance;
    const int lines = arrows.arrowNextTierIndexDifference;
    goods.rewardType = StageRewardType::Arrow;
    goods.rewardArrowID = line % lines + lines * tier;
    goods.titleString = arrows.arrowInfo[goods.rewardArrowID].title;
    goods.mainSprite = arrows.arrowInfo[goods.rewardArrowID].sprite;
    goods.priceString = MarketManager::ReturnArrowPrice(tier);
    goods.itemCount = 1;
}

// The perk wraps round the categories: with 10 of them, day 5 asks for 13 and gets 3.
void OfferRune(GeneralSlotInfo& goods, int perk, int tier)
{
    goods.rewardType = StageRewardType::Rune;
    goods.rune = {.runeTier = tier, .runePerkID = perk % PerkInfoManager::instance->perkCategoryCount};
    goods.titleString = KeyOf(RuneTypeText::Basic);
    goods.priceString = MarketManager::ReturnRunePrice(tier);
    goods.itemCount = 1;
}

// Writes element 0 of both lists, so the slot must have been through SetBlackmarketBasicSlotInfo.
// The item's ID is also its index in the catalogue. The reward type stays at its default, Item.
void OfferItem(GeneralSlotInfo& goods, const ItemOffer& offer, std::span<const ItemInfo> catalogue)
{
    goods.titleString = catalogue[offer.itemID].titleID;
    goods.mainSprite = catalogue[offer.itemID].sprite;
    goods.packItemInfo.itemIndex[0] = offer.itemID;
    goods.packItemInfo.itemAmount[0] = goods.itemCount = offer.amount;
    goods.priceString = std::to_string(offer.price);
}

} // namespace

void MarketManager::DescribeBlackMarket(TypeInfo& type)
{
    QW_OPERATIONS(BeginTerm, SetBlackmarketSlotInfo, ReturnArrowPrice, ReturnRunePrice, ResetPurchasedCount);
}

void MarketManager::BeginTerm(PurchaseLimitTerm term)
{
    // The counts first, as today's prices are worked out from them.
    ResetPurchasedCount(Index(term));
    // Outside a new day the black market's counts are kept, so a rebuild on the same day brings
    // back the same prices.
    SetBlackmarketSlotInfo();
    DrawShelf(currentMarketMenu);
    DrawDueDays();
    // It may be offering yesterday's goods.
    generalPopup->SetActive(false);
}

void MarketManager::SetBlackmarketSlotInfo()
{
    const DataManager& data = DataManager::Instance();
    // Within reach of every shift, whatever a stored clock says.
    const int day = std::clamp(ToInt(data.sumOfPlayTime / TimeManager::kDay), 0, std::numeric_limits<int>::max() / 2);
    std::vector<GeneralSlotInfo> shelf(kBlackmarketSlotCount);
    std::ranges::for_each(shelf, SetBlackmarketBasicSlotInfo);

    for (const ArrowOffer& arrow : kArrowOffers)
        OfferArrow(shelf[arrow.slot], day + arrow.lineShift, day % kLowestTierCycle + arrow.tierStep);
    // A cycle of six days: three of runes, then three of books. Day 10 gives turn 4, which is book
    // 1: ten of UniqueBook for 150.
    if (const int turn = day % (kRuneDays + std::ssize(kBooks)); turn < kRuneDays)
        OfferRune(shelf[kRuneOrBookSlot], day + kRunePerkShift, turn);
    else
        OfferItem(shelf[kRuneOrBookSlot], kBooks[turn - kRuneDays], mainManager->itemInfo);
    OfferItem(shelf[kMaterialSlot], kMaterials[day % std::ssize(kMaterials)], mainManager->itemInfo);
    // Seven curios against six materials, so the same pair returns only after 42 days.
    OfferItem(shelf[kCurioSlot], kCurios[day % std::ssize(kCurios)], mainManager->itemInfo);

    // Each purchase adds the base price once more: 60 becomes 180 after two. The 1.0 moves the sum
    // into floating point, so a large count cannot overflow an integer. Every slot must hold
    // digits by now, as the parsed value is taken unchecked.
    for (int slot = 0; slot < kBlackmarketSlotCount; ++slot) {
        std::string& price = shelf[slot].priceString;
        price = std::to_string(ToInt(ParseInt(price).value() * (data.blackmarketPurchasedCount[slot] + 1.0)));
    }
    // Swapped in whole, so the market never holds a shelf with unraised prices.
    blackmarketSlotInfo = std::move(shelf);
}

// Wipes the slot, then makes room for the single item that OfferItem writes.
void MarketManager::SetBlackmarketBasicSlotInfo(GeneralSlotInfo& goods)
{
    goods = {};
    goods.priceUnit = PriceUnit::Ruby;
    goods.itemCountActivate = true;
    goods.packItemInfo.itemIndex.resize(1);
    goods.packItemInfo.itemAmount.resize(1);
}

std::string MarketManager::ReturnArrowPrice(int tier)
{
    return PriceByTier(kArrowPrices, tier);
}

std::string MarketManager::ReturnRunePrice(int tier)
{
    return PriceByTier(kRunePrices, tier);
}

// Clears only the counts whose limit runs by exactly this term, so a new month does not clear
// daily ones. Eternal limits are never reset. Black market counts have no term of their own and go
// with the day.
void MarketManager::ResetPurchasedCount(int period)
{
    const auto term = PurchaseLimitTerm(period);
    if (term == PurchaseLimitTerm::Eternal)
        return;
    for (const MarketMenu menu : kFixedMenus) {
        const Shelf shelf = ShelfOf(menu);
        // Goods and counts are matched by slot number.
        for (size_t slot = 0; slot < shelf.goods.size(); ++slot)
            if (shelf.goods[slot].purchaseLimitActivate && shelf.goods[slot].purchaseLimitTerm == term)
                shelf.bought[slot] = 0;
    }
    if (term == PurchaseLimitTerm::Day)
        std::ranges::fill(DataManager::Instance().blackmarketPurchasedCount, 0);
}

} // namespace qw
