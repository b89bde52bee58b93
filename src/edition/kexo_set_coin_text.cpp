/*
 * Shows the coupon or universal-coin balance, read afresh from the store at each change event and
 * whenever the object is enabled.
 */
#include "edition/kexo_set_coin_text.h"

#include "edition/kexo_static_manager.h"
#include "edition/kexo_store.h"
#include "platform/content/describe.h"
#include "platform/ui/text.h"

namespace qw {

QW_DESCRIBE(KexoSetCoinText)
{
    QW_FIELDS(kexoCoin);
    QW_OPERATIONS(SetCoinText);
}

void KexoSetCoinText::OnCreate()
{
    coinText = &Require<Text>();
}

void KexoSetCoinText::OnEnable()
{
    listener_ = KexoStaticManager::KexoChangeCoinEvent.AddListener([this] { SetCoinText(); });
    // Changes made while the object was disabled went unheard.
    SetCoinText();
}

void KexoSetCoinText::OnDisable()
{
    // The event is static and the listener captures this object, so it must not stay behind.
    KexoStaticManager::KexoChangeCoinEvent.RemoveListener(listener_);
}

void KexoSetCoinText::SetCoinText()
{
    coinText->text = std::to_string((kexoCoin == KexoCoin::Coupon ? Kexo::kCoupons : Kexo::kUniversalCoins).Get());
}

} // namespace qw
