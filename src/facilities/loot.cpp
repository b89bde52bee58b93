/*
 * Turns random rolls into the contents of crates, bags and ores and into places on the wheel. A
 * roll is looked up in a table of cumulative bands, which gives a tier or a position; `DrawArrow`
 * then picks an arrow within its tier. `DrawSupplies` uses no bands, but fixed or ranged amounts.
 */
#include "facilities/loot.h"

#include "platform/scene/random.h"
#include "tables/arrow_info_manager.h"
#include "tables/item_info.h"
#include "tables/validation.h"

#include <span>

namespace qw::Loot {
namespace {

/// The outcome of the rolls below a bound that no earlier band has taken.
struct Band {
    // Counted from 0 and not as the band's own width: after a bound of 2, a bound of 35 makes a
    // band of 33 %.
    float below;
    int outcome;
};

struct Odds {
    std::vector<Band> bands;
    int otherwise;

    int Outcome(float roll) const
    {
        // The first match wins, so bounds must ascend. For arrow crate 1, a roll of 1 gives tier
        // 3, 20 gives tier 2, and exactly 35 falls through to tier 1.
        for (const Band& band : bands)
            if (roll < band.below)
                return band.outcome;
        return otherwise;
    }
};

const Odds kArrowCrateTiers[] = {
    {{{14.4f, 1}}, 0},
    {{{2, 3}, {35, 2}}, 1},
    {{{4, 3}, {35.5f, 2}}, 1},
    {{{7, 4}, {32, 3}}, 2},
};
// Tier 0 appears twice, as the band from 1.4 to 24.4 and as the rest above 74.2: 23 % and 25.8 %,
// together 48.8 %.
const Odds kRuneCrateTiers{{{1.4f, 2}, {24.4f, 0}, {74.2f, 1}}, 0};
/// 15 % for each green and red panel, 10 % for each purple one and 5 % for the yellow one.
const Odds kWheelPositions{{{15, 0}, {30, 2}, {45, 5}, {60, 3}, {75, 7}, {85, 1}, {95, 6}, {100, 4}}, 0};

/// Some of an item, from `least` to `most`.
struct Yield {
    int itemID;
    int least;
    int most = least;

    // The upper end of an integer range is left out, hence the `+ 1`.
    int Draw() const { return least == most ? least : Random::Range(least, most + 1); }
};

constexpr std::pair<int, Yield> kSupplies[] = {
    {Item::Battery, {Item::Energy, 25}},           {Item::PlatinumBattery, {Item::Energy, 100}},
    {Item::GoldTicket, {Item::Ticket, 3}},         {Item::GoldOre, {Item::Gold, 5000, 9999}},
    {Item::CrystalOre, {Item::Crystal, 500, 999}},
};

constexpr std::array<Yield, 9> kBagGoods{{
    {Item::Ticket, 1},
    {Item::ToothPotion, 1},
    {Item::ShellPotion, 1},
    {Item::GoldenFrogPotion, 1},
    {Item::BrainPotion, 1},
    {Item::Battery, 1},
    {Item::Gold, 1500, 2999},
    {Item::Crystal, 150, 299},
    {Item::Scroll, 1, 2},
}};
constexpr int kGoodsPerBag = 3;
constexpr int kVoidCrate = 2;

bool IsVoid(const ArrowInfo& arrow)
{
    return arrow.arrowElementalAttribute == ElementalAttribute::Void;
}

std::span<const ArrowInfo> ArrowsOfTier(int tier)
{
    const ArrowInfoManager& arrows = *ArrowInfoManager::instance;
    const int lines = arrows.arrowNextTierIndexDifference;
    // The table holds the tiers one after another, each with `lines` arrows: with 10 lines, tier 2
    // is entries 20 to 29. The table must reach to the end of the tier asked for.
    return std::span(arrows.arrowInfo).subspan(static_cast<std::size_t>(lines) * tier, lines);
}

} // namespace

float Roll()
{
    return Random::Range(0.0f, 100.0f);
}

int ArrowCrateTier(int crateIndex, float roll)
{
    return IsIndex(crateIndex, std::ssize(kArrowCrateTiers)) ? kArrowCrateTiers[crateIndex].Outcome(roll) : 0;
}

int RuneCrateTier(int crateIndex, float roll)
{
    // The index is only checked for range; valid rune crates share one set of odds.
    return IsIndex(crateIndex, kPerkTypeCount) ? kRuneCrateTiers.Outcome(roll) : 0;
}

int WheelPosition(float roll)
{
    return kWheelPositions.Outcome(roll);
}

int DrawArrow(int crateIndex)
{
    // The tier is rolled once, outside the loop, so arrows turned down for a void crate don't
    // shift the odds between tiers. The loop ends only if each tier that this crate can give has a
    // void arrow.
    const auto arrows = ArrowsOfTier(ArrowCrateTier(crateIndex, Roll()));
    for (;;)
        if (const ArrowInfo& arrow = Random::Pick(arrows); crateIndex != kVoidCrate || IsVoid(arrow))
            return arrow.arrowID;
}

std::vector<Goods> DrawSupplies(int itemID, int count)
{
    std::vector<Goods> goods;
    for (const auto& [supply, yield] : kSupplies)
        if (supply == itemID)
            goods.push_back({yield.itemID, count * yield.Draw()});
    if (itemID == Item::RandomBag) {
        for (int draw = 0; draw < kGoodsPerBag; ++draw) {
            // Draws are independent, so a bag can list the same item more than once. `count` plays
            // no part here.
            const Yield& yield = Random::Pick(kBagGoods);
            goods.push_back({yield.itemID, yield.Draw()});
        }
    }
    return goods;
}

} // namespace qw::Loot
