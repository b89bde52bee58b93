/*
 * Turns the costumes into offers: one level more for the worn hat and bow, and the purchase of
 * those further down the catalogue. AddClosetOffers describes the two racks, and OfferRack judges
 * them by the ability they add. Nothing is tapped until GoShopping calls an offer's function,
 * which Press has built.
 */
#include "core/data_manager.h"
#include "facilities/closet_manager.h"
#include "playtest/autoplay/hands.h"
#include "playtest/autoplay/offer.h"

#include <fmt/format.h>

namespace qw {
namespace {

// Abilities are counted in percent, and an offer's worth is a share: 5 becomes 0.05.
constexpr float kPercent = 0.01f;
/// Few abilities that come with owning a costume are as good as damage.
constexpr float kOwnedWeight = 0.3f;

/// The hats or the bows.
struct Rack {
    std::string_view tab, card;
    const std::vector<ClosetInfo>& catalogue;
    const std::vector<PlayerRecord::ClosetDataInfo>& owned;
    int worn;
};

float WornAbility(const ClosetInfo& info, int level)
{
    return info.initEquipAbility + info.increaseEquipAbility * static_cast<float>(level);
}

std::function<void(Hands&)> Press(const Rack& rack, int index, const std::vector<std::string_view>& buttons)
{
    // Copies the tab and card names, as the rack is a temporary that is gone when the offer is
    // bought. The texts themselves are literals, so views of them stay valid.
    return [=, tab = rack.tab, card = rack.card](Hands& hands) {
        hands.Visit(Hands::Screen::Closet);
        hands.Tap(tab);
        for (const std::string_view button : buttons)
            hands.Tap(fmt::format("{}{}/{}", card, index, button));
    };
}

// The costume that is worn is upgraded, and a dearer one is bought to be worn in its place.
void OfferRack(Offers& offers, const Rack& rack)
{
    const ClosetInfo& worn = rack.catalogue[rack.worn];
    const int level = rack.owned[rack.worn].level;
    // A level that adds 2 when worn and 1 when owned is worth 0.01 * (2 + 0.3 * 1) = 0.023.
    if (level < worn.maxLevel)
        offers.push_back({"a costume's level",
                          kPercent * (worn.increaseEquipAbility + kOwnedWeight * worn.increaseCollectAbility),
                          static_cast<float>(ClosetManager::CalculateUpgradePrice(worn.upgradeInitPrice,
                                                                                  worn.upgradeIncreasePrice, level)),
                          ResourceType::Crystal, Press(rack, rack.worn, {"Upgrade"})});

    // Both costumes are compared at the worn one's level. One that adds nothing gets a worth of 0
    // or less, which Choose drops.
    for (int index = rack.worn + 1; index < std::ssize(rack.catalogue); ++index)
        if (const ClosetInfo& info = rack.catalogue[index]; !rack.owned[index].collected)
            offers.push_back({"a costume", kPercent * (WornAbility(info, level) - WornAbility(worn, level)),
                              static_cast<float>(info.buyPrice), ResourceType::Ruby,
                              Press(rack, index, {"Buy", "Equip"})});
}

} // namespace

void AddClosetOffers(Offers& offers)
{
    const DataManager& data = DataManager::Instance();
    const auto& closet = FindComponent<ClosetManager>();
    OfferRack(offers, {"HatsTab", "HatCard", closet.hatInfo, data.hatDataInfo, data.equippedHatIndex});
    OfferRack(offers, {"BowsTab", "BowCard", closet.bowInfo, data.bowDataInfo, data.equippedBowIndex});
}

} // namespace qw
