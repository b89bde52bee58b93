/*
 * Opens a promoted title's page on a click and pays 30 coupons for the first one. A flag in the
 * preference store remembers the gift, and the two marks are switched by that flag.
 */
#include "edition/kexo_open_url.h"

#include "core/sound_manager.h"
#include "platform/content/describe.h"
#include "platform/services/device.h"
#include "platform/ui/button.h"

namespace qw {
namespace {

constexpr int kGiftCoupons = 30;

} // namespace

QW_DESCRIBE(KexoOpenUrl)
{
    QW_FIELDS(gameName, settings, giftMark, visitedMark);
    QW_OPERATIONS(OpenUrl);
}

void KexoOpenUrl::Validate() const
{
    // OpenUrl and GiftGiven use this number as an index without checking it again.
    Expect(gameName >= 0 && gameName < std::ssize(settings->promotedTitles), "the number of a promoted title");
}

void KexoOpenUrl::OnCreate()
{
    btn = &Require<Button>();
    Redraw();
}

void KexoOpenUrl::OnStart()
{
    btn->onClick.AddListener([this] { OpenUrl(); });
}

void KexoOpenUrl::OpenUrl()
{
    Device::Current().OpenUrl(settings->promotedTitles[gameName].link);
    if (!GiftGiven().Set()) {
        SoundManager::instance->ClickSound();
        return;
    }
    Kexo::Earn(Kexo::kCoupons, kGiftCoupons);
    SoundManager::instance->SuccessSound();
    Redraw();
}

Kexo::Flag KexoOpenUrl::GiftGiven() const
{
    // The key follows the code name and not the row, so reordering the titles does not bring the
    // gift back.
    return {"KexoOpenUrl" + settings->promotedTitles[gameName].codeName};
}

void KexoOpenUrl::Redraw()
{
    giftMark->SetActive(!GiftGiven().IsSet());
    visitedMark->SetActive(GiftGiven().IsSet());
}

} // namespace qw
