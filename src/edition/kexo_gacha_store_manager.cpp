/*
 * Runs the lucky draw's screen, where cards are drawn and handed to the panel that shows them. A
 * free draw goes straight from the button to the panel, while ten cards wait for AfterDrawVideo to
 * call back. Both paths fill the panel before Deal opens it, and neither deals while it is active.
 * The labels are not told of changes: a routine reads the balances and the countdown from the
 * store again and again while the screen is enabled.
 */
#include "edition/kexo_gacha_store_manager.h"

#include "core/sound_manager.h"
#include "edition/draw_video.h"
#include "edition/kexo_gacha_panel.h"
#include "platform/base/log.h"
#include "platform/content/describe.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

#include <fmt/format.h>

namespace qw {
namespace {

constexpr std::chrono::minutes kFreeDrawPeriod{2};
constexpr std::chrono::hours kTenDrawPeriod{8};
constexpr int kFragmentsToRemoveAds = 365;
constexpr float kRefreshPeriod = 1.0f;

UtcTime Now()
{
    return TimeSource::Current().UtcNow();
}

/// None if the free draw is ready.
std::optional<Ticks> WaitForFreeDraw()
{
    // A stamp that is missing or does not parse counts as ready. Once its instant is reached the
    // wait is none, not zero.
    const std::optional<UtcTime> next = Kexo::kNextFreeDraw.Get();
    return next && Now() < *next ? std::optional(*next - Now()) : std::nullopt;
}

} // namespace

QW_DESCRIBE(KexoGachaStoreManager)
{
    QW_FIELDS(kexoGachaPanel, kexoCardDrawingSystem, getCouponNumber, playerGachaCount, oneTimeText, removeText,
              oneGachaBtn, tenGachaBtn, removeAdsBtn, noGetRemoveAdsTips);
    QW_OPERATIONS(FreeOneGacha, AdsTenGacha, TenGachaCallBack, RemoveAds);
}

void KexoGachaStoreManager::OnStart()
{
    oneGachaBtn->onClick.AddListener([this] { FreeOneGacha(); });
    tenGachaBtn->onClick.AddListener([this] { AdsTenGacha(); });
    removeAdsBtn->onClick.AddListener([this] { RemoveAds(); });
}

void KexoGachaStoreManager::OnEnable()
{
    // Disabling stops the routine, so each enabling has to start a new one.
    StartRoutine(ShowWaitTime());
}

void KexoGachaStoreManager::OnDisable()
{
    StopAllRoutines();
}

Routine KexoGachaStoreManager::ShowWaitTime()
{
    for (;;) {
        Redraw();
        co_await RealSeconds{kRefreshPeriod};
    }
}

void KexoGachaStoreManager::Redraw()
{
    const std::optional<Ticks> wait = WaitForFreeDraw();
    const std::chrono::hh_mm_ss left(wait.value_or(Ticks{}));
    // Seconds in two digits, as on a clock: 1:05, not 1:5.
    oneTimeText->text = wait ? fmt::format("{}:{:02}", left.minutes().count(), left.seconds().count()) : "";
    oneGachaBtn->interactable = !wait;
    getCouponNumber->text = std::to_string(Kexo::kCouponsEverDrawn.Get());
    playerGachaCount->text = std::to_string(Kexo::kDraws.Get());
    removeText->text = std::to_string(Kexo::kFragments.Get());
    removeAdsBtn->interactable = !Kexo::kAdsRemoved.IsSet();
}

void KexoGachaStoreManager::FreeOneGacha()
{
    // The button stays clickable until the next refresh.
    if (WaitForFreeDraw() || kexoGachaPanel->IsActive())
        return;
    kexoGachaPanel->oneDrawResult = kexoCardDrawingSystem->DrawCard();
    kexoGachaPanel->SetOneGachaCard();
    Deal(false);
    // The wait counts from this draw, not from when the last wait ran out: after a draw at 12:10
    // the next is ready at 12:12, however long the button had stood ready before.
    Kexo::kNextFreeDraw.Set(Now() + kFreeDrawPeriod);
}

void KexoGachaStoreManager::AdsTenGacha()
{
    AfterDrawVideo(*this, [this] { TenGachaCallBack(); });
}

void KexoGachaStoreManager::TenGachaCallBack()
{
    // Cards that are on the table are never drawn over.
    if (kexoGachaPanel->IsActive())
        return;
    // The panel appends to its list, so without this the ten would join the cards of an earlier
    // draw.
    kexoGachaPanel->ClearCardDrawResultList();
    for (size_t card = 0; card < KexoGachaPanel::kCardsInTenDraw; ++card)
        kexoGachaPanel->AddCardDrawResultList(kexoCardDrawingSystem->DrawCard());
    kexoGachaPanel->SetTenGachaCard();
    Deal(true);
    Kexo::kNextTenDraw.Set(Now() + kTenDrawPeriod);
}

void KexoGachaStoreManager::Deal(bool ten)
{
    SoundManager::instance->BoxOpenSound();
    kexoGachaPanel->ShowGachaResult(ten);
    kexoGachaPanel->SetActive(true);
}

void KexoGachaStoreManager::RemoveAds()
{
    if (Kexo::kAdsRemoved.IsSet())
        return;
    // TryTake leaves the counter alone when it falls short: 364 fragments stay 364, while 400
    // become 35 and the flag is set.
    if (!Kexo::kFragments.TryTake(kFragmentsToRemoveAds)) {
        Log::Diagnostic("免广告碎片不足！");
        SoundManager::instance->ErrorSound();
        noGetRemoveAdsTips->SetActive(true);
        return;
    }
    Kexo::kAdsRemoved.Set();
    SoundManager::instance->SuccessSound();
}

} // namespace qw
