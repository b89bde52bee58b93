#pragma once

#include "platform/base/enum.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace qw {

class Text;

QW_ENUM(KexoCoin, Coupon, UniversalCoin);

/// Keeps the text on its object showing one of the edition's balances.
class KexoSetCoinText : public Component {
    QW_COMPONENT(KexoSetCoinText, Component)

    KexoCoin kexoCoin = KexoCoin::Coupon;
    Handle<Text> coinText;

    void SetCoinText();

    void OnCreate() override;
    void OnStart() override { SetCoinText(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    Event::ListenerId listener_{};
};

} // namespace qw
