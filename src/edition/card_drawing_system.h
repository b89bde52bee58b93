#pragma once

#include "edition/kexo_store.h"
#include "platform/base/random_stream.h"
#include "platform/scene/component.h"

namespace qw {

/// Decides the card of each lucky draw, by guarantee or by chance. It counts the draws, and keeps each card in the
/// store with the count until the panel claims it: cards that a crash left on the table are credited at the next start.
class CardDrawingSystem : public Component {
    QW_COMPONENT(CardDrawingSystem, Component)

    enum class CardType { None, Coupon6, Coupon30, Coupon198, Coupon648, UniversalCoin5, FreeAdFragment };
    /// `None` among them.
    static constexpr size_t kCardTypeCount = 7;

    struct CardDrawResult {
        CardDrawingSystem::CardType CardType{};
        /// Ad-free fragments that come with the card.
        int Fragments = 0;
        bool IsGuaranteed = false;
    };

    struct CardTypeWithProbability {
        CardDrawingSystem::CardType CardType;
        float Probability;
    };

    /// How many cards of one type a draw has brought.
    struct CardShowResult {
        CardDrawingSystem::CardType CardType;
        int Number = 0;
    };

    static constexpr int TenDrawsForGuaranteed198 = 10;
    static constexpr int FiveTenDrawsForGuaranteed198 = 50;
    static constexpr int HundredDrawsForGuaranteedFragments = 100;

    RandomStream random;

    static int drawCount() { return Kexo::kDraws.Get(); }
    /// How many coupons, coins or fragments one card gives.
    static int WorthOf(CardType type);
    /// Pays out so many cards of a type.
    static void Credit(CardType type, int cards);
    /// The cards drawn so far are being credited by whoever claims them.
    static void ForgetUnclaimedCards();

    CardDrawResult DrawCard();
    CardType GetRandomCardType();

    void OnCreate() override;
    void OnStart() override;

private:
    static void KeepUnclaimed(const CardDrawResult& card);
    static void CreditUnclaimedCards();
};

} // namespace qw
