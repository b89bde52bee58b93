#include "edition/card_drawing_system.h"

#include "platform/base/enum.h"
#include "platform/content/describe.h"

namespace qw {
namespace {

using enum CardDrawingSystem::CardType;

constexpr int kBonusFragments = 2;
constexpr int kRollSteps = 1 << 30;
constexpr std::array<int, CardDrawingSystem::kCardTypeCount> kWorth{0, 6, 30, 198, 648, 5, 1};
constexpr std::array<CardDrawingSystem::CardTypeWithProbability, 6> kChances{{
    {Coupon6, 0.5f},
    {Coupon30, 0.3f},
    {FreeAdFragment, 0.01f},
    {Coupon198, 0.06f},
    {Coupon648, 0.03f},
    {UniversalCoin5, 0.1f},
}};

} // namespace

QW_DESCRIBE(CardDrawingSystem)
{
    QW_OPERATIONS(DrawCard);
}

void CardDrawingSystem::OnCreate()
{
    random = RandomStream(TimeSource::Current().UtcNow().time_since_epoch().count());
}

int CardDrawingSystem::WorthOf(CardType type)
{
    return kWorth[Index(type)];
}

CardDrawingSystem::CardDrawResult CardDrawingSystem::DrawCard()
{
    Kexo::kDraws.Add(1);
    const int number = drawCount();
    const bool isGuaranteed = number == TenDrawsForGuaranteed198 || number % FiveTenDrawsForGuaranteed198 == 0;
    return {.CardType = isGuaranteed ? Coupon198 : GetRandomCardType(),
            .Fragments = number % HundredDrawsForGuaranteedFragments == 0 ? kBonusFragments : 0,
            .IsGuaranteed = isGuaranteed};
}

CardDrawingSystem::CardType CardDrawingSystem::GetRandomCardType()
{
    float total = 0;
    for (const CardTypeWithProbability& row : kChances)
        total += row.Probability;

    double roll = static_cast<double>(random.Range(0, kRollSteps)) / kRollSteps * total;
    for (const CardTypeWithProbability& row : kChances) {
        if (roll < row.Probability)
            return row.CardType;
        roll -= row.Probability;
    }
    return kChances.back().CardType;
}

} // namespace qw
