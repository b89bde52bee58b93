/*
 * Draws cards, stores them as unclaimed, and turns them into coupons, coins or fragments. A draw
 * raises the stored count, picks a type by guarantee or by weighted chance, and adds the card to a
 * tally in the preference store. Whoever pays the cards clears that tally; what it still holds
 * when this component starts is paid then.
 */
#include "edition/card_drawing_system.h"

#include "edition/kexo_static_manager.h"
#include "platform/base/enum.h"
#include "platform/base/numbers.h"
#include "platform/content/describe.h"
#include "platform/store/preference_store.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace qw {
namespace {

using enum CardDrawingSystem::CardType;

constexpr int kBonusFragments = 2;
// A power of two, so that the division that turns a roll into a fraction is exact in a double.
constexpr int kRollSteps = 1 << 30;
// Indexed by `CardType`, so the order must follow the enum: `Coupon198` has index 3 and gives 198.
constexpr std::array<int, CardDrawingSystem::kCardTypeCount> kWorth{0, 6, 30, 198, 648, 5, 1};
constexpr std::array<CardDrawingSystem::CardTypeWithProbability, 6> kChances{{
    {Coupon6, 0.5f},
    {Coupon30, 0.3f},
    {FreeAdFragment, 0.01f},
    {Coupon198, 0.06f},
    {Coupon648, 0.03f},
    {UniversalCoin5, 0.1f},
}};

/// How many cards of each type, by its value, are drawn and not yet credited, bonus fragments counted as fragment
/// cards. It is a text of whole numbers, so that it changes in the same commit as the draw count.
constexpr std::string_view kUnclaimedCards = "KexoUnclaimedCards";
using Tally = std::array<int, CardDrawingSystem::kCardTypeCount>;

Tally ReadUnclaimed()
{
    Tally tally{};
    const std::string text = PreferenceStore::Current().GetString(kUnclaimedCards);
    size_t type = 0;
    // The counts stand in enum order. Positions that the text lacks stay 0, surplus ones are
    // ignored, and unreadable or negative numbers become 0.
    for (size_t start = 0; start < text.size() && type < tally.size(); ++type) {
        const size_t end = std::min(text.find(' ', start), text.size());
        tally[type] = std::max(ParseInt(std::string_view(text).substr(start, end - start)).value_or(0), 0);
        start = end + 1;
    }
    return tally;
}

} // namespace

QW_DESCRIBE(CardDrawingSystem)
{
    QW_OPERATIONS(DrawCard);
}

void CardDrawingSystem::OnCreate()
{
    random = RandomStream(TimeSource::Current().UtcNow().time_since_epoch().count());
}

void CardDrawingSystem::OnStart()
{
    CreditUnclaimedCards();
}

int CardDrawingSystem::WorthOf(CardType type)
{
    return kWorth[Index(type)];
}

void CardDrawingSystem::Credit(CardType type, int cards)
{
    // Multiplied as doubles, because 648 times a large count would overflow an int before `ToInt`
    // sees it.
    const int amount = ToInt(static_cast<double>(WorthOf(type)) * cards);
    if (type == UniversalCoin5) {
        Kexo::kUniversalCoins.Add(amount);
    } else if (type == FreeAdFragment) {
        Kexo::kFragments.Add(amount);
    } else {
        Kexo::kCoupons.Add(amount);
        Kexo::kCouponsEverDrawn.Add(amount);
    }
}

void CardDrawingSystem::ForgetUnclaimedCards()
{
    if (PreferenceStore::Current().HasKey(kUnclaimedCards))
        PreferenceStore::Current().SetString(kUnclaimedCards, "");
}

void CardDrawingSystem::KeepUnclaimed(const CardDrawResult& card)
{
    Tally tally = ReadUnclaimed();
    tally[Index(card.CardType)] = ToInt(static_cast<double>(tally[Index(card.CardType)]) + 1);
    // Draw 100 adds 1 to the `Coupon198` count above and its 2 bonus fragments here.
    tally[Index(FreeAdFragment)] = ToInt(static_cast<double>(tally[Index(FreeAdFragment)]) + card.Fragments);
    PreferenceStore::Current().SetString(kUnclaimedCards, fmt::format("{}", fmt::join(tally, " ")));
}

void CardDrawingSystem::CreditUnclaimedCards()
{
    const Tally tally = ReadUnclaimed();
    if (std::ranges::all_of(tally, [](int cards) { return cards == 0; }))
        return;
    for (size_t type = Index(Coupon6); type < kCardTypeCount; ++type)
        Credit(static_cast<CardType>(type), tally[type]);
    ForgetUnclaimedCards();
    KexoStaticManager::KexoChangeCoinEvent.Invoke();
}

CardDrawingSystem::CardDrawResult CardDrawingSystem::DrawCard()
{
    // Counted first, so that the number includes this draw. Draws 10, 50, 100, 150 and so on are
    // guaranteed; draw 20 is not.
    Kexo::kDraws.Add(1);
    const int number = drawCount();
    const bool isGuaranteed = number == TenDrawsForGuaranteed198 || number % FiveTenDrawsForGuaranteed198 == 0;
    const CardDrawResult card{.CardType = isGuaranteed ? Coupon198 : GetRandomCardType(),
                              .Fragments = number % HundredDrawsForGuaranteedFragments == 0 ? kBonusFragments : 0,
                              .IsGuaranteed = isGuaranteed};
    KeepUnclaimed(card);
    return card;
}

CardDrawingSystem::CardType CardDrawingSystem::GetRandomCardType()
{
    float total = 0;
    for (const CardTypeWithProbability& row : kChances)
        total += row.Probability;

    // Scaled by the sum of the rows, so they act as weights and need not add up to exactly 1. A
    // roll of 0.82 loses 0.5, 0.3 and 0.01, and the 0.01 that is left falls within the 0.06 of
    // `Coupon198`.
    double roll = static_cast<double>(random.Range(0, kRollSteps)) / kRollSteps * total;
    for (const CardTypeWithProbability& row : kChances) {
        if (roll < row.Probability)
            return row.CardType;
        roll -= row.Probability;
    }
    // Rounding can leave a roll just past the last row; it still gets that row's card.
    return kChances.back().CardType;
}

} // namespace qw
