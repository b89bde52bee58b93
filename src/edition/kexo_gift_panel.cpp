/*
 * Redeems a typed code and pays out the answer. A click stores a handler in the channel and sends
 * the text; the answer comes back through Receive, and Grant looks up its property code in two
 * tables, one for items handed out by the main manager and one for counters in the edition's
 * store. Only a granted answer is saved, announced and closes the panel; after a failure it stays
 * open for another try.
 */
#include "edition/kexo_gift_panel.h"

#include "core/save_manager.h"
#include "core/sound_manager.h"
#include "edition/kexo_static_manager.h"
#include "edition/kexo_store.h"
#include "lobby/main_manager.h"
#include "platform/base/log.h"
#include "platform/content/describe.h"
#include "platform/services/channel_service.h"
#include "platform/ui/button.h"
#include "platform/ui/text_input.h"

namespace qw {
namespace {

constexpr const char* kAlertTitle = "提示";

constexpr std::pair<std::string_view, int> kItemGifts[] = {
    {"qvjb", Item::Gold},           {"qvzsj", Item::Crystal},       {"qvhbs", Item::Ruby},
    {"qvxybx", Item::ArrowCrate1},  {"qvssbx", Item::ArrowCrate2},  {"qvcqbx", Item::ArrowCrate3},
    {"qvxyfwbx", Item::RuneCrate1}, {"qvcqfwbx", Item::RuneCrate2},
};
constexpr std::pair<std::string_view, Kexo::Counter> kCounterGifts[] = {
    {"qvmggsp", Kexo::kFragments},
    {"qvdbq", Kexo::kCoupons},
};

} // namespace

QW_DESCRIBE(KexoGiftPanel)
{
    QW_FIELDS(InputField, getCanponBtn, mainManager);
    QW_OPERATIONS(GetKexoCanpon);
}

void KexoGiftPanel::OnCreate()
{
    getCanponBtn->onClick.AddListener([this] { GetKexoCanpon(); });
}

void KexoGiftPanel::OnEnable()
{
    InputField->text.clear();
}

void KexoGiftPanel::GetKexoCanpon()
{
    ChannelService& channel = ChannelService::Current();
    // Set before the request, so that the answer finds it. The handle is tested because the panel
    // may be gone when the answer arrives.
    channel.redeemHandler = [self = Handle(this)](const RedeemResult& result) {
        if (self)
            self->Receive(result);
    };
    // A code is worth something, so it stays out of the log.
    Log::Diagnostic("兑换码： ");
    channel.Redeem(InputField->text);
}

void KexoGiftPanel::Receive(const RedeemResult& result)
{
    // Grant runs only after a successful status, so a refused code changes no balance.
    if (result.status != RedeemResult::kSuccess || !Grant(result.propType, result.amount)) {
        Log::Diagnostic("道具下放失败");
        SoundManager::instance->ErrorSound();
        mainManager->OpenCommonAlertPopup(kAlertTitle, "兑换失败！请检查兑换码");
        return;
    }
    SaveManager::Instance().SaveData();
    // Grant adds to the counters directly, and Counter::Add announces nothing, so without this the
    // coupon labels would keep the old number.
    KexoStaticManager::KexoChangeCoinEvent.Invoke();
    Log::Diagnostic("道具下放成功");
    SoundManager::instance->SuccessSound();
    mainManager->OpenCommonAlertPopup(kAlertTitle, "兑换成功！");
    SetActive(false);
}

bool KexoGiftPanel::Grant(std::string_view propType, int amount)
{
    // Zero passes, and counts as granted if the code is known.
    if (amount < 0)
        return false;
    for (const auto& [code, item] : kItemGifts) {
        if (code == propType) {
            mainManager->GetItem(item, static_cast<float>(amount));
            return true;
        }
    }
    for (const auto& [code, counter] : kCounterGifts) {
        if (code == propType) {
            counter.Add(amount);
            return true;
        }
    }
    return false;
}

} // namespace qw
