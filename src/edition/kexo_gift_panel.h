#pragma once

#include "platform/scene/component.h"

namespace qw {

class Button;
class MainManager;
class TextInput;
struct RedeemResult;

/// Sends a typed gift code to the publisher's channel and grants what the answer holds.
class KexoGiftPanel : public Component {
    QW_COMPONENT(KexoGiftPanel, Component)

    Handle<TextInput> InputField;
    Handle<Button> getCanponBtn;
    Handle<MainManager> mainManager;

    void GetKexoCanpon();

    void OnCreate() override;
    /// A code typed on an earlier visit is gone, so that a new one is not appended to it.
    void OnEnable() override;

private:
    void Receive(const RedeemResult& result);
    /// False if the answer names nothing that can be granted.
    bool Grant(std::string_view propType, int amount);
};

} // namespace qw
