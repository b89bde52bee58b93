/*
 * Wires two buttons when the panel is created, one to open the gift panel and one to ask the
 * channel for an update, and fills the version label from the device.
 */
#include "edition/kexo_option_panel.h"

#include "platform/content/describe.h"
#include "platform/services/channel_service.h"
#include "platform/services/device.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace qw {

QW_DESCRIBE(KexoOptionPanel)
{
    QW_FIELDS(giftPanel, giftBtn, verBtn, verText);
    QW_OPERATIONS(SetVerText);
}

void KexoOptionPanel::OnCreate()
{
    giftBtn->onClick.AddListener([this] { giftPanel->SetActive(true); });
    SetVerText();
}

void KexoOptionPanel::SetVerText()
{
    verText->text = "Ver." + std::string(Device::Version());
    verBtn->onClick.SetListener([] { ChannelService::Current().RequestUpdate(); });
}

} // namespace qw
