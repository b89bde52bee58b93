/*
 * Takes a tapped shop item from payment to reward. PurchaseMarketItem branches on the price unit:
 * coupons lead to a call on the IAP manager, rubies are paid and the goods granted at once, a
 * universal coin is spent to show an advert, and in-house goods open a link and are granted after
 * a short wait. The ruby, advert and in-house paths meet in SuccessPurchaseMarketItem, which
 * counts the purchase, hands out the reward and redraws the shelf. The advert path is split in
 * two, with advertSlotIndex carrying the slot from ShowAdvert to SuccessWatchAdvert. The tint
 * methods compare prices with balances without spending anything.
 */
#include "core/data_manager.h"
#include "core/save_manager.h"
#include "core/sound_manager.h"
#include "edition/coupon_prices.h"
#include "edition/kexo_store.h"
#include "facilities/facility_widgets.h"
#include "lobby/main_manager.h"
#include "market/ads_manager.h"
#include "market/iap_manager.h"
#include "market/market_manager.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/content/describe.h"
#include "platform/services/device.h"
#include "platform/ui/text.h"
#include "tables/translation.h"
#include "tables/ui_reference.h"
#include "tables/validation.h"

#include <algorithm>

namespace qw {
namespace {

/// The ruby shop sells books from here on.
constexpr int kFirstBookSlot = 6;
constexpr float kInhouseDelay = 1.0f;
constexpr int kExchangeRubies = 500;
constexpr int kExchangeCoins = 5;

} // namespace

void MarketManager::DescribePurchases(TypeInfo& type)
{
    QW_FIELDS(kexoPopup, exchangePriceText, inhouseLinks);
    QW_STATE(advertSlotIndex);
    QW_OPERATIONS(KexoGetPurchaseCost, ShowAdvert, SuccessWatchAdvert, LinkInhouse, DelayedSuccessPurchaseMarketItem,
                  SuccessPurchaseMarketItem, KexoGetMoreUniversalCoin, CloseKexoPopup);
}

int MarketManager::KexoGetPurchaseCost(const std::string& titleKey)
{
    return Kexo::CouponPrice(titleKey);
}

void MarketManager::PurchaseMarketItem(const GeneralSlotInfo& goods, int slot)
{
    switch (goods.priceUnit) {
    case PriceUnit::Cash: return BuyWithCoupons(goods, slot);
    case PriceUnit::Ruby: return BuyWithRubies(goods, slot);
    case PriceUnit::Advert: return BuyWithCoin(slot);
    case PriceUnit::Inhouse:
        SoundManager::Instance().ClickSound();
        LinkInhouse(slot);
        // The menu is passed by value at the moment of the tap, so the reward comes from that
        // shelf even if currentMarketMenu changes during the wait.
        StartRoutine(DelayedSuccessPurchaseMarketItem(currentMarketMenu, slot));
    }
}

void MarketManager::BuyWithCoupons(const GeneralSlotInfo& goods, int slot)
{
    SoundManager::Instance().ClickSound();
    IAPManager& store = *mainManager->iapManager;
    // The condition itself does the spending, so the store calls below are reached only after the
    // coupons have been taken. The bundle menu is tested before the slot number, because the split
    // between rubies and books applies outside it alone: there slot 5 buys rubies and slot 6 a
    // skillbook.
    if (!Kexo::TrySpend(Kexo::kCoupons, KexoGetPurchaseCost(goods.titleString.name)))
        RefusePurchase(*mainManager);
    else if (currentMarketMenu == MarketMenu::Bundle)
        store.PurchaseBundle(slot);
    else if (slot < kFirstBookSlot)
        store.PurchaseRuby(slot);
    else
        store.PurchaseSkillbook(slot);
}

void MarketManager::BuyWithRubies(const GeneralSlotInfo& goods, int slot)
{
    const std::optional<int> price = ParseInt(goods.priceString);
    // The order matters: TryPayRubies takes the rubies as soon as it is called, so it comes last,
    // after the price has parsed and there is room for the goods. A full inventory therefore costs
    // nothing.
    if (price && CheckRoomFor(goods.rewardType) && TryPayRubies(*price))
        SuccessPurchaseMarketItem(currentMarketMenu, slot);
}

void MarketManager::BuyWithCoin(int slot)
{
    SoundManager::Instance().ClickSound();
    if (Kexo::TrySpend(Kexo::kUniversalCoins, 1))
        return ShowAdvert(slot);
    mainManager->KexoOpenNotEnoughResourcePopup();
}

bool MarketManager::CheckRoomFor(StageRewardType reward)
{
    const DataManager& data = DataManager::Instance();
    // Only arrows and runes have a limit here. With 30 of 30 held the purchase is refused, with 29
    // it goes on; other rewards pass straight through.
    if (reward == StageRewardType::Arrow && data.currentHaveArrowCount >= data.maxHaveArrowCount) {
        mainManager->OpenCommonAlertPopup(Tr(GeneralText::ArrowsFullTitle), Tr(GeneralText::ArrowsFull));
        return false;
    }
    if (reward == StageRewardType::Rune && data.currentHaveRuneCount >= data.maxHaveRuneCount) {
        mainManager->OpenCommonAlertPopup(Tr(GeneralText::RunesFullTitle), Tr(GeneralText::RunesFull));
        return false;
    }
    return true;
}

bool MarketManager::TryPayRubies(int price)
{
    // A balance equal to the price is enough. On failure the popup is opened here, so callers just
    // stop and need no message of their own.
    if (DataManager::Instance().currentRuby < price) {
        Log::Diagnostic("not enough ruby");
        mainManager->OpenNotEnoughResourcePopup();
        return false;
    }
    SoundManager::Instance().BuySound();
    mainManager->PayRuby(price);
    return true;
}

// Goods are refused only when they are tapped, so their prices show beforehand whether they can be paid.
bool MarketManager::CanPay(const GeneralSlotInfo& goods)
{
    // These thresholds repeat those of the Buy methods and have to change together with them. Room
    // for arrows or runes is not considered, so goods can be tinted as payable and still be
    // refused by CheckRoomFor.
    switch (goods.priceUnit) {
    case PriceUnit::Cash: return Kexo::kCoupons.Get() >= KexoGetPurchaseCost(goods.titleString.name);
    case PriceUnit::Ruby: return DataManager::Instance().currentRuby >= ParseInt(goods.priceString).value_or(0);
    case PriceUnit::Advert: return Kexo::kUniversalCoins.Get() >= 1;
    case PriceUnit::Inhouse: return true;
    }
    return true;
}

void MarketManager::TintPrice(const GeneralSlotInfo& goods, Text& label)
{
    label.color = UIReference::instance->PriceColor(CanPay(goods));
}

void MarketManager::TintPrices()
{
    TintPackPrice();
    const Shelf shelf = ShelfOf(currentMarketMenu);
    // Cards and goods may differ in number; stopping at the smaller count keeps both indexes in
    // range.
    for (size_t slot = 0; slot < std::min(shelf.cards.size(), shelf.goods.size()); ++slot)
        TintPrice(shelf.goods[slot], *shelf.cards[slot].priceText);
    if (popupGoods_)
        TintPrice(*popupGoods_, *generalPopupPriceButtonText);
    exchangePriceText->color =
        UIReference::instance->PriceColor(DataManager::Instance().currentRuby >= kExchangeRubies);
}

void MarketManager::ShowAdvert(int slot)
{
    // SuccessWatchAdvert takes no slot, so the slot is remembered here until the reward is due.
    advertSlotIndex = slot;
    if (IsIndex(slot, kAdvertSlotCount))
        AdsManager::Instance().ShowRewardAds(AdsManager::FirstMarketSlot + slot);
}

void MarketManager::SuccessWatchAdvert()
{
    SuccessPurchaseMarketItem(currentMarketMenu, advertSlotIndex);
}

void MarketManager::LinkInhouse(int slot)
{
    // Links are counted from the first in-house slot, which opens link 0. A slot below it gives a
    // negative index and opens nothing.
    if (const int title = slot - kFirstInhouseSlot; IsIndex(title, kInhouseSlotCount))
        Device::Current().OpenUrl(inhouseLinks[title]);
}

Routine MarketManager::DelayedSuccessPurchaseMarketItem(MarketMenu menu, int slot)
{
    // The panel stays up for the whole wait, and this routine is also what takes it down again
    // before the reward is given.
    mainManager->blockPanel->SetActive(true);
    co_await Seconds{kInhouseDelay};
    mainManager->blockPanel->SetActive(false);
    SuccessPurchaseMarketItem(menu, slot);
}

void MarketManager::SuccessPurchaseMarketItem(MarketMenu menu, int slot)
{
    AnnouncePurchase();
    if (IsIndex(slot, std::ssize(ShelfOf(menu).cards))) {
        AddSaturating(ShelfOf(menu).bought[slot]);
        if (menu == MarketMenu::Blackmarket)
            SetBlackmarketSlotInfo();

        // Fetched after SetBlackmarketSlotInfo has run, so the reward, the redrawn shelf and the
        // popup all follow what the shelf holds by then.
        const GeneralSlotInfo& goods = ShelfOf(menu).goods[slot];
        if (goods.rewardType == StageRewardType::Arrow)
            mainManager->GetArrow(goods.rewardArrowID);
        else if (goods.rewardType == StageRewardType::Rune)
            mainManager->GetRune(goods.rune.runeType, goods.rune.runePerkID, goods.rune.runeTier);
        else
            Grant(goods.packItemInfo);
        DrawShelf(menu);
        SetGeneralPopup(goods, slot);
    }
    ResetResourceText();
}

void MarketManager::AnnouncePurchase()
{
    SoundManager::Instance().SuccessSound();
    mainManager->OpenCommonAlertPopup(Tr(GeneralText::Purchased), Tr(GeneralText::PurchaseComplete));
}

void MarketManager::Grant(const PackItemInfo& items)
{
    // The two lists run in parallel: every index needs an amount at the same position.
    for (size_t i = 0; i < items.itemIndex.size(); ++i)
        mainManager->GetItem(items.itemIndex[i], items.itemAmount[i]);
}

void MarketManager::KexoGetMoreUniversalCoin()
{
    // With 499 rubies this opens the popup and stops; with 500 they are paid and 5 coins follow,
    // enough for five adverts at the one coin that BuyWithCoin takes.
    if (!TryPayRubies(kExchangeRubies))
        return;
    AnnouncePurchase();
    Kexo::Earn(Kexo::kUniversalCoins, kExchangeCoins);
    // The coins are in the store already; the rubies must reach it in the same commit, or a crash would give them back.
    SaveManager::Instance().SaveData();
    ResetResourceText();
}

void MarketManager::CloseKexoPopup()
{
    SoundManager::Instance().ClickSound();
    kexoPopup->SetActive(false);
}

} // namespace qw
