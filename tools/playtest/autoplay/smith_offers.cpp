/*
 * Lists what the blacksmith can do for the arrows in the team: levels, evolutions, perks, skills
 * and super levels. AddSmithOffers goes through the team and calls a function for each kind of
 * work; these check the material at hand, and AtTheAnvil turns the result into an offer with its
 * taps. Larder and Material pick the spare arrows to be used up, and IsOutgrown keeps back those
 * that evolutions may still need. Offers for different arrows may count on the same material,
 * which works because GoShopping lists them anew after each purchase.
 */
#include "core/data_manager.h"
#include "equipment/blacksmith/black_smith_manager.h"
#include "playtest/autoplay/hands.h"
#include "playtest/autoplay/offer.h"
#include "playtest/autoplay/team.h"
#include "tables/arrow_info_manager.h"

#include <fmt/format.h>

namespace qw {
namespace {

// What each adds to its arrow. An evolution adds little by itself, but opens levels, sockets and perks.
constexpr float kEvolutionGain = 0.5f;
constexpr std::array<float, kPerkTypeCount> kPerkLevelGain{0.04f, 0.06f, 0.1f};
constexpr float kSkillLevelGain = 0.04f;
constexpr float kSuperLevelGain = 0.12f;

using Cards = std::vector<std::string>;

/// A card that gives experience.
struct Food {
    std::string card;
    float exp;
    float gold;
};

const ArrowInfoManager& Tables()
{
    return *ArrowInfoManager::instance;
}

const CurrentArrowInfo& Owned(int dataIndex)
{
    return DataManager::Instance().currentArrowInfo[dataIndex];
}

std::string ArrowCard(int dataIndex)
{
    return fmt::format("ArrowInventory/Arrow{}", dataIndex);
}

// Leaves out arrows that are equipped or locked. Those owned are taken to fill the indices from 0
// without gaps.
Cards SpareArrows(const std::function<bool(const CurrentArrowInfo&)>& fits)
{
    Cards cards;
    for (int index = DataManager::Instance().currentHaveArrowCount - 1; index >= 0; --index)
        if (const auto& arrow = Owned(index);
            arrow.currentEquippedPositionIndex == kNone && !arrow.locked && fits(arrow))
            cards.push_back(ArrowCard(index));
    return cards;
}

/// Spare arrows that fit, and then fusers of the tier. Empty if there are too few.
Cards Material(size_t count, int tier, const std::function<bool(const CurrentArrowInfo&)>& fits)
{
    Cards cards = SpareArrows(fits);
    // A fuser's card is listed as often as there are fusers, since one touch uses one. With 2
    // spare arrows, 4 fusers and a count of 3, both arrows and one fuser remain; with 2 cards in
    // all the list is emptied.
    cards.insert(cards.end(), DataManager::Instance().arrowEvolutionFuser.at(tier),
                 fmt::format("ArrowInventory/Fuser{}", tier));
    cards.resize(cards.size() < count ? 0 : count);
    return cards;
}

/// Material of a tier is kept for evolutions for as long as the team, or an archer still to come, may need it.
bool IsOutgrown(int tier)
{
    // Demands a full team, as archers still to come may need the material. If the lowest arrow of
    // a full team has tier 2, tiers 0 and 1 are outgrown.
    const std::vector<int> team = TeamArrows();
    return team.size() == kArcherCount &&
           std::ranges::all_of(team, [&](int arrow) { return Owned(arrow).currentTier > tier; });
}

Offer AtTheAnvil(std::string name, int arrow, float gain, float price, int tab, const Cards& touches,
                 const std::string& button)
{
    const auto buy = [=](Hands& hands) {
        hands.Visit(Hands::Screen::Blacksmith);
        // An arrow left in the main slot from earlier work is dealt with first. After that the
        // arrow's own card comes before the material.
        if (FindComponent<BlackSmithManager>().upgradeMainArrowIndex != kNone)
            hands.Tap("MainSlot");
        hands.Tap(fmt::format("SmithTab{}", tab));
        hands.Tap(ArrowCard(arrow));
        for (const std::string& touch : touches)
            hands.Tap(touch);
        hands.Tap("Workshop/" + button);
    };
    return {.name = std::move(name), .worth = ShareOfTeam(arrow) * gain, .price = price, .buy = buy};
}

/// From the richest down.
std::vector<Food> Larder()
{
    std::vector<Food> larder;
    const auto& slimes = DataManager::Instance().slimeArrowExpItem;
    // More of a kind than there are merge slots could not go into one meal.
    for (int kind = 0; kind < std::ssize(slimes); ++kind)
        larder.insert(larder.end(), std::min<size_t>(slimes[kind], BlackSmithManager::kMergeSlots),
                      {fmt::format("ArrowInventory/Slime{}", kind), BlackSmithManager::ReturnSlimeExp(kind),
                       BlackSmithManager::ReturnSlimeNeedGold(kind)});
    // A tier that is not outgrown ends the search, as no higher one can be outgrown then.
    for (int tier = 0; tier < kTierCount && IsOutgrown(tier); ++tier)
        for (const std::string& card : SpareArrows([&](const auto& arrow) { return arrow.currentTier == tier; }))
            larder.push_back(
                {card, Tables().arrowExpInfo[tier].givingExpAmount, Tables().arrowExpInfo[tier].needGoldAmount});
    std::ranges::stable_sort(larder, std::greater(), &Food::exp);
    return larder;
}

// A meal is about two levels' worth, so that the team grows evenly.
void OfferLevels(Offers& offers, int index, const std::vector<Food>& larder)
{
    if (larder.empty())
        return;
    const CurrentArrowInfo& arrow = Owned(index);
    const auto need = [&](int level) { return Tables().ArrowNeedExpAmount(level, arrow.currentTier); };
    const int top = Tables().arrowExpInfo[arrow.currentTier].arrowMaxLevel;
    // The experience that still fits below the tier's top level: with 30 in hand and levels of 100
    // and 120 to go, 190.
    float room = -arrow.currentExp;
    for (int level = arrow.currentLevel; level < top; ++level)
        room += need(level);

    Cards cards;
    float exp = 0, gold = 0;
    const auto feed = [&](const Food& food) {
        cards.push_back(food.card);
        exp += food.exp;
        gold += food.gold;
    };
    // The richest food comes first, and what would overflow is passed over for something smaller.
    // With a need of 100 and food of 90 each, three are taken if there is room, as the total
    // before the third is 180.
    for (const Food& food : larder)
        if (exp + food.exp <= room && exp < 2 * need(arrow.currentLevel) &&
            cards.size() < BlackSmithManager::kMergeSlots)
            feed(food);
    // If even the poorest food is too much, it is fed all the same, or the arrow would stay short
    // of the top.
    if (cards.empty())
        feed(larder.back());

    // Counts levels in fractions. With 30 of 100 already there, a meal of 100, and 120 needed for
    // the level after, this gives -0.3 + 1 + 30 / 120 = 0.95.
    float levels = -arrow.currentExp / need(arrow.currentLevel);
    exp += arrow.currentExp;
    for (int level = arrow.currentLevel; level < top && exp > 0; exp -= need(level++))
        levels += std::min(exp / need(level), 1.0f);
    // The last levels of a tier are the way to the next, so every level counts as the tier's average at least.
    const float growth = 1 + Tables().ReturnSumOfArrowBasicDamageMultiplier(arrow.currentLevel, arrow.currentTier);
    // The damage of a level relative to what the arrow has, plus half an evolution's gain spread
    // over the tier: with 25 levels, 0.5 / 2 / 25 = 0.01.
    const float perLevel = Tables().arrowDamageLevelMultiplier / growth + kEvolutionGain / 2 / static_cast<float>(top);
    offers.push_back(AtTheAnvil("levels", index, std::max(levels, 1.0f) * perLevel, gold, BlacksmithTab::Level, cards,
                                "LevelPage/UpgradeButton"));
}

void OfferEvolution(Offers& offers, int index)
{
    const int tier = Owned(index).currentTier;
    if (tier + 1 >= kTierCount)
        return;
    const auto& price = Tables().arrowEvolutionInfo[tier];
    // Arrows of the same tier will do, whatever their kind.
    const Cards cards =
        Material(price.needArrowAmount, tier, [&](const auto& spare) { return spare.currentTier == tier; });
    if (!cards.empty())
        offers.push_back(AtTheAnvil("an evolution", index, kEvolutionGain, price.needGoldAmount, BlacksmithTab::Level,
                                    cards, "LevelPage/UpgradeButton"));
}

void OfferPerks(Offers& offers, int index)
{
    const CurrentArrowInfo& arrow = Owned(index);
    for (int type = 0; type < kPerkTypeCount; ++type) {
        const auto& prices = Tables().arrowPerkBookInfo[type];
        // The price table counts levels bought with books, so those that super levels gave are
        // taken off: perk level 5 with 2 of them reads row 3. A negative result would wrap to a
        // huge number and fail the bound check.
        const size_t row = arrow.currentArrowPerk.perkLevel[type] -
                           ArrowInfoManager::ReturnPerkLevelUpCountBySuperLevelBonus(type, arrow.currentSuperLevel);
        if (arrow.currentArrowPerk.perkID[type] != kNone && row < prices.needBookCount.size() &&
            prices.needBookCount[row] <= DataManager::Instance().currentHavePerkBookCount[type])
            offers.push_back(AtTheAnvil("a perk level", index, kPerkLevelGain[type], prices.needGoldAmount[row],
                                        BlacksmithTab::Perk, {fmt::format("PerkPage/Perk{}", type)}, "PerkButton"));
    }
}

void OfferSkillLevel(Offers& offers, int index)
{
    const CurrentArrowInfo& arrow = Owned(index);
    // Below the highest tier the skill level may reach the tier's number: an arrow of tier 2 then
    // gets offers at levels 0 and 1.
    if (arrow.currentSkillLevel >= (arrow.currentTier + 1 < kTierCount ? arrow.currentTier : kMaxSkillLevel))
        return;
    const auto& price = Tables().arrowSkillMaterialInfo[arrow.currentSkillLevel];
    const size_t element = Index(Tables().InfoOfOwned(index).arrowElementalAttribute);
    if (price.needMaterialCount <= DataManager::Instance().currentHaveSkillMaterialCount[element])
        offers.push_back(AtTheAnvil("a skill level", index, kSkillLevelGain, price.needGoldAmount, BlacksmithTab::Skill,
                                    {}, "SkillButton"));
}

void OfferSuperLevel(Offers& offers, int index)
{
    const int level = Owned(index).currentSuperLevel;
    if (level >= kMaxSuperLevel)
        return;
    const auto& price = Tables().arrowSuperLevelUpgradeInfo[level];
    if (!IsOutgrown(price.needArrowTier))
        return;
    // IDs run in blocks of one arrow per line for each tier, so with 10 lines the arrow of
    // category 3 at tier 2 is 23.
    const int twin = Tables().InfoOfOwned(index).category + price.needArrowTier * kArrowLineCount;
    const Cards cards = Material(BlackSmithManager::kSuperSlots, price.needArrowTier,
                                 [&](const auto& spare) { return spare.currentArrowID == twin; });
    if (!cards.empty())
        offers.push_back(AtTheAnvil("a super level", index, kSuperLevelGain, price.needGoldAmount, BlacksmithTab::Super,
                                    cards, "SuperButton"));
}

} // namespace

void AddSmithOffers(Offers& offers)
{
    const std::vector<Food> larder = Larder();
    for (const int index : TeamArrows()) {
        // OfferLevels relies on being called below the top level, where there is still experience
        // to gain; at the top the way on is an evolution.
        if (Owned(index).currentLevel < Tables().arrowExpInfo[Owned(index).currentTier].arrowMaxLevel)
            OfferLevels(offers, index, larder);
        else
            OfferEvolution(offers, index);
        OfferPerks(offers, index);
        OfferSkillLevel(offers, index);
        OfferSuperLevel(offers, index);
    }
}

} // namespace qw
