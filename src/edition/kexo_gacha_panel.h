#pragma once

#include "edition/card_drawing_system.h"

namespace qw {

class Button;
class KexoGachaCard;
class KexoGachaResultCard;

/// Shows the cards of a draw and credits them: once when they are claimed, and twice over for a video. A player who
/// claims first and doubles afterwards gets both.
class KexoGachaPanel : public Component {
    QW_COMPONENT(KexoGachaPanel, Component)

    static constexpr size_t kCardsInTenDraw = 10;

    Handle<SceneObject> oneObj, tenObj;
    /// Shown once the draw is credited. They hold the only way to close the panel.
    Handle<SceneObject> oneResultShow, tenResultShow;
    Handle<Button> oneSetBtn, tenSetBtn, oneAdsBtn, tenAdsBtn;
    /// Ask for the cards to be turned, while any lies face down.
    Handle<SceneObject> oneHint, tenHint;

    Handle<KexoGachaCard> oneGachaCard;
    Handle<KexoGachaResultCard> oneGachaResultCard, oneGachaResultCardAd;
    std::optional<CardDrawingSystem::CardDrawResult> oneDrawResult;

    std::vector<CardDrawingSystem::CardDrawResult> cardDrawResults;
    std::array<Handle<KexoGachaCard>, kCardsInTenDraw> gachaCards;
    /// The tally, a row for each card type from `Coupon6` on, and its tiles.
    std::vector<CardDrawingSystem::CardShowResult> gachaResultCards;
    std::array<Handle<KexoGachaResultCard>, CardDrawingSystem::kCardTypeCount - 1> tenGachaResultCard;

    void ShowGachaResult(bool ten);
    void SetOneGachaCard();
    void SetTenGachaCard();
    void InitGachaResultCard();
    void SetTenResultCard();
    void AddCardDrawResultList(CardDrawingSystem::CardDrawResult result) { cardDrawResults.push_back(result); }
    void ClearCardDrawResultList() { cardDrawResults.clear(); }
    void FlipAllCard();

    void OneShowResultPanel();
    void OneAdsDouble();
    void OneAdsDoubleCallBack();
    void TenShowResultPanel();
    void TenAdsDouble();
    void TenAdsDoubleCallBack();
    /// Credits the draw. A doubled tally is credited as it stands, a doubled single card twice.
    void SetGachaResult(bool ten);

    /// Cards still on the table when the game is put away or quits are claimed, so that they are not lost with it.
    void OnApplicationPause(bool paused) override;
    void Update() override;
    void OnApplicationQuit() override;

private:
    void ShowSingleTiles(int times);
    void ClaimTen();
    void DoubleAfterVideo(void (KexoGachaPanel::*callBack)());

    int drawNumber_ = 0;
    bool doubled_ = false;
    bool credited_ = false;
};

} // namespace qw
