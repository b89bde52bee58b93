/*
 * Spends the player's rubies, crystal and gold, one purchase at a time. GoShopping asks Choose for
 * an offer in one currency, runs its taps, checks that the balance fell and asks again until there
 * is nothing to buy or the good offers are too dear. Choose lists the offers afresh each time, as
 * a purchase changes levels, prices and material.
 */
#include "core/data_manager.h"
#include "playtest/autoplay/hands.h"
#include "playtest/autoplay/offer.h"

#include <fmt/format.h>

namespace qw {
namespace {

/// While saving up, the player still takes an offer that is at least this good beside the best.
constexpr float kNearlyAsGood = 0.7f;

float Balance(ResourceType currency)
{
    const DataManager& data = DataManager::Instance();
    // The order must match the values of ResourceType.
    return std::array{data.currentGold, data.currentCrystal, data.currentRuby, data.currentDiamond}[Index(currency)];
}

Offers ListOffers()
{
    using enum Hands::Screen;
    Offers offers;
    if (Hands::IsOpen(Blacksmith)) {
        AddSmithOffers(offers);
        AddRuneOffers(offers);
    }
    if (Hands::IsOpen(Lab))
        AddLabOffers(offers);
    if (Hands::IsOpen(Closet))
        AddClosetOffers(offers);
    if (Hands::IsOpen(Map))
        AddColonyOffers(offers);
    return offers;
}

std::optional<Offer> Choose(ResourceType currency)
{
    const auto merit = [](const Offer& offer) { return offer.worth / offer.price; };
    Offers offers = ListOffers();
    std::erase_if(offers, [&](const Offer& offer) { return offer.currency != currency || offer.worth <= 0; });
    std::ranges::stable_sort(offers, std::greater(), merit);
    // The best offer sets the bar: if its merit is 0.010 and it is too dear, an affordable one of
    // 0.008 is taken, but one of 0.006 is not, and the money is saved. With no offers, front() is
    // not reached.
    for (const Offer& offer : offers)
        if (offer.price <= Balance(currency) && merit(offer) >= kNearlyAsGood * merit(offers.front()))
            return offer;
    return std::nullopt;
}

} // namespace

float GoShopping(Hands& hands)
{
    float worth = 0;
    // Rubies open the lab's tiers and crystal its weapons, on which gold can then be spent.
    for (const ResourceType currency : {ResourceType::Ruby, ResourceType::Crystal, ResourceType::Gold}) {
        for (;;) {
            const std::optional<Offer> offer = Choose(currency);
            if (!offer)
                break;
            const float before = Balance(currency);
            offer->buy(hands);
            // Without this, a purchase that failed could be chosen again for ever.
            if (Balance(currency) >= before)
                throw std::runtime_error(fmt::format("{} could not be bought", offer->name));
            worth += offer->worth;
        }
    }
    return worth;
}

} // namespace qw
