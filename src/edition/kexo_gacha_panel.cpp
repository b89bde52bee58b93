/*
 * Shows the result of one draw or of ten, and pays it out. `ShowGachaResult` opens a round, the
 * setters lay the cards and fill the result tiles, and each claim ends in `SetGachaResult`, which
 * credits the cards. Doubling waits for a video and then takes the same way with twice the
 * amounts. A round left unclaimed is claimed when the app pauses or quits.
 */
#include "edition/kexo_gacha_panel.h"

#include "core/sound_manager.h"
#include "edition/draw_video.h"
#include "edition/kexo_gacha_card.h"
#include "edition/kexo_gacha_result_card.h"
#include "edition/kexo_static_manager.h"
#include "platform/base/enum.h"
#include "platform/base/log.h"
#include "platform/content/describe.h"
#include "platform/ui/button.h"

#include <algorithm>

namespace qw {
namespace {

using CardType = CardDrawingSystem::CardType;

constexpr std::string_view kCreditLogLine = "111111111111";
constexpr std::string_view kTenDoubleLogLine = "22222222222222";

size_t TallyRowOf(CardType type)
{
    // `None` has no row, so `Coupon6` is row 0 and `FreeAdFragment` row 5. Passing `None` would
    // wrap around to a huge index.
    return Index(type) - 1;
}

} // namespace

QW_DESCRIBE(KexoGachaPanel)
{
    QW_FIELDS(oneObj, tenObj, oneResultShow, tenResultShow, oneSetBtn, tenSetBtn, oneAdsBtn, tenAdsBtn, oneHint,
              tenHint, oneGachaCard, oneGachaResultCard, oneGachaResultCardAd, gachaCards, tenGachaResultCard);
    QW_OPERATIONS(FlipAllCard, OneShowResultPanel, OneAdsDouble, TenShowResultPanel, TenAdsDouble);
}

void KexoGachaPanel::ShowGachaResult(bool ten)
{
    // The number marks the round, so that a video asked for in an earlier one can be told apart.
    // At 0 no round has been shown yet.
    ++drawNumber_;
    doubled_ = credited_ = false;
    oneObj->SetActive(!ten);
    tenObj->SetActive(ten);
    oneResultShow->SetActive(false);
    tenResultShow->SetActive(false);
    for (Button* button : {oneSetBtn, tenSetBtn, oneAdsBtn, tenAdsBtn})
        button->interactable = true;
}

void KexoGachaPanel::Update()
{
    // Cards finish turning some time after the touch, so the hints are checked each frame and
    // vanish once the last card is face up.
    oneHint->SetActive(!oneGachaCard->isFront);
    tenHint->SetActive(!std::ranges::all_of(gachaCards, [](KexoGachaCard* card) { return card->isFront; }));
}

void KexoGachaPanel::SetOneGachaCard()
{
    if (!oneDrawResult)
        return;
    oneGachaCard->SetCard(oneDrawResult->CardType);
    ShowSingleTiles(1);
    oneGachaResultCardAd->SetActive(oneDrawResult->Fragments > 0);
}

void KexoGachaPanel::ShowSingleTiles(int times)
{
    if (!oneDrawResult)
        return;
    oneGachaResultCard->SetResultCard(oneDrawResult->CardType, times);
    oneGachaResultCardAd->SetResultCard(CardType::FreeAdFragment, oneDrawResult->Fragments * times);
}

void KexoGachaPanel::SetTenGachaCard()
{
    if (cardDrawResults.empty())
        return;
    // The rows must exist before the loop counts into them. This also drops the counts of the
    // round before.
    InitGachaResultCard();
    for (size_t i = 0; i < gachaCards.size(); ++i) {
        const CardDrawingSystem::CardDrawResult& result = cardDrawResults.at(i);
        gachaCards[i]->SetCard(result.CardType);
        ++gachaResultCards[TallyRowOf(result.CardType)].Number;
        // Bonus fragments share the row of the fragment cards: one such card and a bonus of 2 show
        // as 3.
        gachaResultCards[TallyRowOf(CardType::FreeAdFragment)].Number += result.Fragments;
    }
    SetTenResultCard();
}

void KexoGachaPanel::InitGachaResultCard()
{
    gachaResultCards.clear();
    // Each type gets a row, even with a count of 0, in enum order; `TallyRowOf` relies on both.
    for (size_t type = Index(CardType::Coupon6); type < CardDrawingSystem::kCardTypeCount; ++type)
        gachaResultCards.push_back({static_cast<CardType>(type)});
}

void KexoGachaPanel::SetTenResultCard()
{
    for (const auto& [type, number] : gachaResultCards) {
        KexoGachaResultCard& tile = *tenGachaResultCard[TallyRowOf(type)];
        tile.SetResultCard(type, number);
        tile.SetActive(number != 0);
    }
}

void KexoGachaPanel::FlipAllCard()
{
    for (KexoGachaCard* card : gachaCards)
        card->Flip();
}

void KexoGachaPanel::OneShowResultPanel()
{
    oneResultShow->SetActive(true);
    SetGachaResult(false);
    oneSetBtn->interactable = false;
}

void KexoGachaPanel::OneAdsDouble()
{
    DoubleAfterVideo(&KexoGachaPanel::OneAdsDoubleCallBack);
}

void KexoGachaPanel::OneAdsDoubleCallBack()
{
    // Set before `SetGachaResult`, which reads it to choose the factor.
    doubled_ = true;
    ShowSingleTiles(2);
    oneResultShow->SetActive(true);
    SetGachaResult(false);
    oneSetBtn->interactable = oneAdsBtn->interactable = false;
}

void KexoGachaPanel::TenShowResultPanel()
{
    // The first touch only turns the cards, and a later one claims. Touches during the turn change
    // nothing, since `Flip` ignores a card that is turning.
    if (!std::ranges::all_of(gachaCards, [](KexoGachaCard* card) { return card->isFront; })) {
        FlipAllCard();
        return;
    }
    ClaimTen();
}

void KexoGachaPanel::ClaimTen()
{
    tenResultShow->SetActive(true);
    SetGachaResult(true);
    tenSetBtn->interactable = false;
}

void KexoGachaPanel::TenAdsDouble()
{
    DoubleAfterVideo(&KexoGachaPanel::TenAdsDoubleCallBack);
}

void KexoGachaPanel::TenAdsDoubleCallBack()
{
    Log::Diagnostic(kTenDoubleLogLine);
    doubled_ = true;
    // The rows themselves are doubled, so the tiles and the payout both follow without a factor: 3
    // fragments become 6.
    for (CardDrawingSystem::CardShowResult& row : gachaResultCards)
        row.Number *= 2;
    SetTenResultCard();
    FlipAllCard();
    tenSetBtn->interactable = tenAdsBtn->interactable = false;
    tenResultShow->SetActive(true);
    SetGachaResult(true);
}

void KexoGachaPanel::DoubleAfterVideo(void (KexoGachaPanel::*callBack)())
{
    // The video ends later. By then a second touch may have doubled already, or another draw may be on the table.
    AfterDrawVideo(*this, [this, callBack, asking = drawNumber_] {
        if (asking == drawNumber_ && !doubled_)
            (this->*callBack)();
    });
}

void KexoGachaPanel::OnApplicationPause(bool paused)
{
    // A paused app may be ended without further notice, so a pause claims the round as quitting
    // does.
    if (paused)
        OnApplicationQuit();
}

void KexoGachaPanel::OnApplicationQuit()
{
    // `credited_` keeps a pause followed by a quit from paying the same round twice.
    if (drawNumber_ == 0 || credited_)
        return;
    if (tenObj->IsActiveSelf()) {
        FlipAllCard();
        // Called directly, because `TenShowResultPanel` would only flip cards that are not yet
        // face up and leave the round unpaid.
        ClaimTen();
    } else {
        OneShowResultPanel();
    }
}

void KexoGachaPanel::SetGachaResult(bool ten)
{
    credited_ = true;
    Log::Diagnostic(kCreditLogLine);
    // The cards are paid below, so they must leave the stored tally, or the next start would
    // credit them again.
    CardDrawingSystem::ForgetUnclaimedCards();
    if (ten) {
        // These rows already include bonus fragments and any doubling. Rows with a count of 0 add
        // nothing.
        for (const auto& [type, number] : gachaResultCards)
            CardDrawingSystem::Credit(type, number);
    } else if (oneDrawResult) {
        // A doubled draw 100 pays two `Coupon198` cards, 396 coupons, and 4 fragments.
        const int times = doubled_ ? 2 : 1;
        CardDrawingSystem::Credit(oneDrawResult->CardType, times);
        CardDrawingSystem::Credit(CardType::FreeAdFragment, oneDrawResult->Fragments * times);
    }
    SoundManager::instance->SuccessSound();
    // Sent after the credits, so that listeners read the new balances.
    KexoStaticManager::KexoChangeCoinEvent.Invoke();
}

} // namespace qw
