#pragma once

#include "core/record_indexes.h"
#include "core/records.h"
#include "platform/scene/component.h"
#include "tables/perk_info.h"

namespace qw {

/// Holds the perks, sixteen of each type, and works out how strong one is at a level.
class PerkInfoManager : public Component {
    QW_COMPONENT(PerkInfoManager, Component)

    /// The perks of one type, by id.
    struct PerkInfoSet {
        QW_RECORD(PerkInfoSet)
        std::array<PerkInfo, kPerksPerType> perkInfo;
    };

    static inline Handle<PerkInfoManager> instance;

    Perk defaultPerk = Perk::None();
    int perkTypeCount = kPerkTypeCount;
    int perkCategoryCount = kPerksPerType;
    int tierCount = kTierCount;
    std::array<PerkInfoSet, kPerkTypeCount> perkInfoSet;

    void Validate() const override;
    void OnCreate() override { BecomeInstance(instance, *this); }

    const PerkInfo& Info(int perkType, int perkID) const { return perkInfoSet[perkType].perkInfo[perkID]; }

    /// A percentage comes as a fraction, unless it is `forText`.
    float ReturnFinalPerkAbilityAmount(int perkType, int perkID, int perkLevel, bool forText) const;
    /// The perks of the runestones in an owned arrow's sockets, gathered into one.
    static Perk ReturnMergedRunePerkInfo(int currentArrowInfoDataIndex);
    /// The levels that the three hold of one perk.
    static int ReturnArrowSumOfPerkLevel(const Perk& arrowPerk, const Perk& superPerk, const Perk& runePerk,
                                         int perkType, int perkID);
};

} // namespace qw
