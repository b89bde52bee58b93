#pragma once

#include "platform/scene/component.h"

#include <string>
#include <vector>

namespace qw {

/// The way to everything that is sold for money. No store stands behind it: the market has taken its price in coupons
/// already, and a purchase is granted and saved at once.
class IAPManager : public Component {
    QW_COMPONENT(IAPManager, Component)

    /// The identifiers that a store would know the products by.
    std::vector<std::string> PRODUCT_PACKAGE, PRODUCT_BUNDLE, PRODUCT_RUBY, PRODUCT_SKILLBOOK;
    /// Further purchase events are dropped while this is set.
    bool attributionSendEvent = false;

    void PurchasePackage(int pack);
    void PurchaseBundle(int slot);
    void PurchaseRuby(int slot);
    void PurchaseSkillbook(int slot) { PurchaseRuby(slot); }

    // Where a store would be joined on.
    void InitializePurchasing() {}
    bool IsInitialized() const { return false; }
    void BuyProductID(const std::string& productID);
    void RestorePurchases();
    void AddAttributionPurchaseEvent(const std::string& currency, const std::string& revenue,
                                     const std::string& quantity, const std::string& contentType);
    Routine DelayAttributionSendEvent();
};

} // namespace qw
