#pragma once

#include "core/enumerations.h"

#include <functional>
#include <string>
#include <vector>

namespace qw {

class Hands;

/// An upgrade that the automatic player could buy, once it has the price.
struct Offer {
    std::string name;
    /// The share by which the player reckons it makes the defence stronger: 0.03 is like 3 % more damage for everybody.
    float worth = 0;
    float price = 0;
    ResourceType currency = ResourceType::Gold;
    std::function<void(Hands&)> buy;
};

using Offers = std::vector<Offer>;

void AddSmithOffers(Offers& offers);
void AddRuneOffers(Offers& offers);
void AddLabOffers(Offers& offers);
void AddClosetOffers(Offers& offers);
void AddColonyOffers(Offers& offers);

/// Spends each currency on what gives the most for its price, and saves up when that is too dear. Returns the worth of
/// all that it bought.
float GoShopping(Hands& hands);

} // namespace qw
