/*
 * Lists the lab's upgrades that the player wants, with a worth, a price and the taps that buy
 * them. AddLabOffers walks the table of wishes and leaves out those that are at their highest
 * level, not yet taught or veiled by a lock; then it adds the next closed tier of the tower,
 * facility and chemical tabs. WorthOf lowers a wish's worth as its level rises, and Press makes
 * the function that GoShopping may call later. Listing reads the state of the lab's objects and
 * taps nothing.
 */
#include "core/lab_slots.h"
#include "facilities/lab_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "playtest/autoplay/hands.h"
#include "playtest/autoplay/offer.h"
#include "playtest/autoplay/team.h"

namespace qw {
namespace {

/// An upgrade that the player cares for, and the worth of its first level.
struct Wish {
    int category, slot;
    float worth;

    // Takes one enumerator and derives both numbers from it, so a row of the table cannot name a
    // slot under another tab.
    template <class Slot>
    constexpr Wish(Slot upgrade, float firstLevel) : category(LabCategoryOf(upgrade)), slot(upgrade), worth(firstLevel)
    {
    }
};

// clang-format off
constexpr Wish kWishes[] = {
    {TowerLab::CastleHP, 0.015f},           {TowerLab::CastleDefence, 0.004f},
    {TowerLab::MainArcherDamage, 0.03f},    {TowerLab::SupportArcherDamage, 0.03f},
    {TowerLab::Barricades, 0.05f},          {TowerLab::BarricadeCount, 0.015f},
    {TowerLab::BarricadeHP, 0.005f},        {TowerLab::BarricadeDefence, 0.002f},
    {TowerLab::ArcherDamage, 0.02f},        {TowerLab::ArcherAttackRate, 0.01f},
    {TowerLab::Shield, 0.05f},              {TowerLab::ShieldHP, 0.003f},
    {FacilityLab::AutoBarricades, 0.005f},  {FacilityLab::AutoBarricadeCount, 0.01f},
    {FacilityLab::SquirrelBombs, 0.04f},    {FacilityLab::SquirrelBombDamage, 0.003f},
    {FacilityLab::SquirrelBombCount, 0.02f}, {FacilityLab::ElectricField, 0.05f},
    {FacilityLab::ElectricFieldDamage, 0.003f}, {FacilityLab::ElectricFieldSlow, 0.005f},
    {FacilityLab::FurnaceField, 0.06f},     {FacilityLab::FurnaceFieldDamage, 0.003f},
    {FacilityLab::CastleRegeneration, 0.005f}, {FacilityLab::MainArcherAttackRate, 0.005f},
    {ChemicalLab::ColonyProduction, 0.003f}, {ChemicalLab::ColonyStorage, 0.01f},
    {ChemicalLab::CastleHP, 0.004f},        {ChemicalLab::InitialMana, 0.005f},
    {ChemicalLab::CreatureArrows, 0.005f},  {ChemicalLab::MachineArrows, 0.005f},
    {ChemicalLab::MagicArrows, 0.005f},     {ChemicalLab::VoidArrows, 0.005f},
    {ChemicalLab::Skeletons, 0.04f},        {ChemicalLab::SkeletonCount, 0.015f},
    {ChemicalLab::AgainstCreatures, 0.007f}, {ChemicalLab::AgainstMachines, 0.007f},
    {ChemicalLab::AgainstMagic, 0.007f},    {ChemicalLab::StimpackDuration, 0.004f},
    {ChemicalLab::StimpackGain, 0.004f},    {ChemicalLab::StimpackAttackRate, 0.004f},
    {SpecialLab::ArcherDamage, 0.03f},      {SpecialLab::CastleDefence, 0.004f},
    {SpecialLab::CastleDodge, 0.004f},      {SpecialLab::SkillDamage, 0.006f},
    {SpecialLab::ManaRecovery, 0.012f},     {SpecialLab::InstantRecovery, 0.015f},
    {SpecialLab::FistMonster, 0.015f},      {SpecialLab::ArrowExp, 0.004f},
    // Comforts, which a player buys before anything else.
    {SpecialLab::DoubleSpeed, 0.1f},        {SpecialLab::AutoAim, 0.03f},
};
// clang-format on

constexpr float kTierWorth = 0.08f;
/// By `LabCategory`. The special tab is always open.
constexpr std::array<int, LabCategory::Count> kTabLessons{Lesson::TowerLab, Lesson::FacilityLab, Lesson::ChemicalLab,
                                                          Lesson::Lab};

// A lock is a sibling of the button or of one of its ancestors below Content, with a name that
// ends in Lock. Its own flag is read and not whether it can be seen, so the answer holds while the
// lab is closed.
bool IsVeiled(const SceneObject& button)
{
    const auto isVeil = [](const SceneObject* object) {
        return object->name.ends_with("Lock") && object->IsActiveSelf();
    };
    for (const SceneObject* above = button.Parent(); above && above->name != "Content"; above = above->Parent())
        if (std::ranges::any_of(above->Children(), isVeil))
            return true;
    return false;
}

float WorthOf(const Wish& wish, int level)
{
    // A level adds the same amount to a total that earlier levels have raised, so its relative
    // gain shrinks: 0.03 at level 0 is 0.03 / 1.3 = 0.023 at level 10.
    float worth = wish.worth / (1 + wish.worth * static_cast<float>(level));
    // Damage for one part of the team counts by that part's share: with 0.4 on the main archer,
    // 0.03 becomes 0.012 for it and 0.018 for the supporters. Slot numbers mean something within a
    // category alone, so that is checked first.
    if (wish.category == LabCategory::Tower) {
        const float mainShare = ShareOfTeam(DataManager::Instance().currentArrowEquippedPosition[kMainArcher]);
        if (wish.slot == TowerLab::MainArcherDamage)
            worth *= mainShare;
        if (wish.slot == TowerLab::SupportArcherDamage)
            worth *= 1 - mainShare;
    }
    return worth;
}

std::function<void(Hands&)> Press(int category, SceneObject& button)
{
    // Keeps a reference to the button, which has to outlive the offer.
    return [category, &button](Hands& hands) {
        hands.Visit(Hands::Screen::Lab);
        // Asked after the visit: an inactive button then lies on another tab, which is opened
        // first.
        if (const auto& lab = FindComponent<LabManager>(); !button.IsActive())
            hands.Tap(lab.topButtons[category]->Object());
        hands.Tap(button);
    };
}

void OfferNextTier(Offers& offers, int category, const std::vector<LabManager::NextTierLock>& tiers, const Flags& open)
{
    // The first closed tier is the next one. If all are open, the search gives the number of
    // flags, which the test below turns away when there is one flag per tier.
    const size_t next = std::ranges::find(open, false) - open.begin();
    if (next < tiers.size() && DataManager::Instance().tutorialComplete[kTabLessons[category]])
        offers.push_back({"a tier of the lab", kTierWorth, tiers[next].price, ResourceType::Ruby,
                          Press(category, tiers[next].nextTierLockGB->Descendant("Unlock"))});
}

} // namespace

void AddLabOffers(Offers& offers)
{
    const DataManager& data = DataManager::Instance();
    const auto& lab = FindComponent<LabManager>();
    for (const Wish& wish : kWishes) {
        // The wish's category and slot index the lab's rows and the saved levels alike, so the two
        // must keep the same order.
        const auto& row = lab.labContentRef[wish.category].labUpgradeSlotRef[wish.slot];
        const LabUpgradeInfo& info = row.upgradeInfo;
        const int level = data.labUpgradeDataInfo[wish.category].level[wish.slot];
        SceneObject& button = row.upgradeButton->Object();
        if (level < info.maxLevel && data.tutorialComplete[kTabLessons[wish.category]] && !IsVeiled(button))
            offers.push_back(
                {button.Path(), WorthOf(wish, level),
                 LabManager::CalculatePrice(info.priceCalculateType, info.initPrice, info.increasePrice, level),
                 info.resourceType, Press(wish.category, button)});
    }
    OfferNextTier(offers, LabCategory::Tower, lab.towerNextTierLock, data.towerNextTierUnlock);
    OfferNextTier(offers, LabCategory::Facility, lab.facilityNextTierLock, data.facilityNextTierUnlock);
    OfferNextTier(offers, LabCategory::Chemical, lab.chemistryNextTierLock, data.chemistryNextTierUnlock);
}

} // namespace qw
