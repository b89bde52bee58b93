#pragma once

#include "core/record_indexes.h"
#include "core/records.h"
#include "platform/scene/component.h"
#include "platform/text/translator.h"

#include <algorithm>

namespace qw {

/// What a runestone's stat option raises on the archer who carries it.
namespace RuneOption {
enum : int {
    FlatDamage,
    Damage,
    AttackRate,
    CriticalRate,
    CriticalDamage,
    CreatureDamage,
    MachineDamage,
    MagicDamage,
    SummonDamage,
    SummonHP,
    FlatCastleHP,
    CastleHP,
    StimpackGain,
    StimpackAttackRate,
    ArrowExp,
    SkillDamage,
    SkillCooltime,
    Count
};
static_assert(Count == kRuneOptionKinds);
} // namespace RuneOption

/// Holds the runestones' ranges and prices, rolls new runestones, and keeps the player's runestones in order. A
/// `dataIndex` is an owned runestone's place in the player record.
class RunestoneInfoManager : public Component {
    QW_COMPONENT(RunestoneInfoManager, Component)

    /// The range of a roll, before the tier's multiplier. A percentage is stored on the runestone as a fraction.
    struct OptionValue {
        QW_RECORD(OptionValue)
        std::string desc;
        TextKey key;
        bool percentage = false;
        float min = 0.0f;
        float max = 0.0f;
    };

    /// The gold that upgrades a runestone of one type, by its tier.
    struct RuneUpgradePriceInfo {
        QW_RECORD(RuneUpgradePriceInfo)
        std::array<float, kTierCount> upgradeTierPrice{};
    };

    /// The scrolls and gold that roll a runestone of one type again and the rubies that undo it, by its tier.
    struct RuneTransformPriceInfo {
        QW_RECORD(RuneTransformPriceInfo)
        std::array<int, kTierCount> transformScrollPrice{};
        std::array<float, kTierCount> transformTierPrice{};
        std::array<int, kTierCount> undoRubyPrice{};
    };

    static inline Handle<RunestoneInfoManager> instance;

    std::array<float, kTierCount> mulByTierBasicDamage{};
    OptionValue basicDamageValue;
    std::array<float, kTierCount> mulByTierOption{};
    std::array<OptionValue, kRuneOptionKinds> optionValue;
    std::array<RuneUpgradePriceInfo, kPerkTypeCount> runeUpgradePriceInfo;
    std::array<RuneTransformPriceInfo, kPerkTypeCount> runeTransformPriceInfo;

    void Validate() const override;
    void OnCreate() override { BecomeInstance(instance, *this); }

    // Each call is a new roll; a tier or option beyond the tables gives 0.
    float ReturnRunestoneBasicDamageAmount(int tier) const;
    float ReturnRunestoneOptionAbilityAmount(int tier, int statOptionID) const;

    /// Rolls a runestone into the first free slot, and returns whether it fitted.
    bool AddNewRunestone(int runeType, int runePerkID, int tier);
    /// The level at which a new runestone of that tier holds its perk.
    static int NewRunePerkLevel(int tier) { return std::max(tier - 1, 0); }
    /// Rolls an owned runestone anew. It stays in its arrow.
    void CopyNewRuneToSpecificDataIndex(int dataIndex, int runeType, int runePerkID, int tier);
    static CurrentRuneInfo ReturnDeepCopyCurrentRuneInfoData(int dataIndex);
    static CurrentRuneInfo ReturnDeepCopyCurrentRuneInfoData(const CurrentRuneInfo& runeInfo) { return runeInfo; }
    /// Takes it out of its arrow too. Leaves a hole until the next sort.
    static void RemoveRune(int dataIndex);
    /// Changes the data indexes, and rebuilds the arrows' sockets to match.
    static void SortingCurrentRuneInfoData();
    /// Fills the arrows' sockets from the runestones that name them.
    static void ResetEquippedRuneIndex();
    /// Negative if `c1` comes first: by tier and type, the highest first.
    static int CompareDataWithRuneTier(const CurrentRuneInfo& c1, const CurrentRuneInfo& c2);
};

} // namespace qw
