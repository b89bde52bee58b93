/*
 * Grants what is sold for money at once, without asking a store. The purchase methods differ only
 * in the market call they hand to Deliver, which runs it and saves; buying by identifier and
 * restoring merely log. Purchase events are a separate path, throttled by attributionSendEvent.
 */
#include "market/iap_manager.h"

#include "core/save_manager.h"
#include "core/sound_manager.h"
#include "market/market_manager.h"
#include "platform/base/log.h"
#include "platform/content/describe.h"

#include <fmt/format.h>

namespace qw {
namespace {

constexpr float kAttributionHoldBack = 2.5f;

// Saves after the grant has run, so that the save includes it.
void Deliver(const auto& grant)
{
    SoundManager::Instance().ClickSound();
    grant(FindComponent<MarketManager>());
    SaveManager::Instance().SaveData();
}

} // namespace

QW_DESCRIBE(IAPManager)
{
    QW_FIELDS(PRODUCT_PACKAGE, PRODUCT_BUNDLE, PRODUCT_RUBY, PRODUCT_SKILLBOOK);
    QW_STATE(attributionSendEvent);
    QW_OPERATIONS(PurchasePackage, PurchaseBundle, PurchaseRuby, PurchaseSkillbook, InitializePurchasing, IsInitialized,
                  BuyProductID, RestorePurchases, AddAttributionPurchaseEvent, DelayAttributionSendEvent);
}

void IAPManager::PurchasePackage(int pack)
{
    Deliver([=](MarketManager& market) { market.SuccessPurchasePack(pack); });
}

void IAPManager::PurchaseBundle(int slot)
{
    Deliver([=](MarketManager& market) { market.SuccessPurchaseMarketItem(MarketMenu::Bundle, slot); });
}

void IAPManager::PurchaseRuby(int slot)
{
    Deliver([=](MarketManager& market) { market.SuccessPurchaseMarketItem(MarketMenu::Rubyshop, slot); });
}

void IAPManager::BuyProductID(const std::string& /*productID*/)
{
    Log::Diagnostic("BuyProductID FAIL. Not initialized.");
}

void IAPManager::RestorePurchases()
{
    Log::Diagnostic("RestorePurchases FAIL. Not initialized.");
}

// The exchange raises the flag and tells whether it was already up. Events during the hold-back
// are dropped, not queued: after one at 0 seconds, one at 1 second is lost and one at 3 seconds is
// logged.
void IAPManager::AddAttributionPurchaseEvent(const std::string& currency, const std::string& revenue,
                                             const std::string& quantity, const std::string& contentType)
{
    if (std::exchange(attributionSendEvent, true))
        return;
    Log::Diagnostic(fmt::format("purchase event: {} x{} for {} {}", contentType, quantity, revenue, currency));
    StartRoutine(DelayAttributionSendEvent());
}

// Lowers the flag again; until it has run to its end, no further event gets through.
Routine IAPManager::DelayAttributionSendEvent()
{
    co_await RealSeconds{kAttributionHoldBack};
    attributionSendEvent = false;
}

} // namespace qw
