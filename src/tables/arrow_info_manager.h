#pragma once

#include "core/record_indexes.h"
#include "platform/scene/component.h"
#include "tables/arrow_info.h"

#include <span>

namespace qw {

/// Holds the arrow and skill tables with their upgrade costs, turns an arrow into numbers, and keeps the player's
/// arrows in order. An `arrowID` names a kind of arrow; a `dataIndex` is an owned arrow's place in the player record.
class ArrowInfoManager : public Component {
    QW_COMPONENT(ArrowInfoManager, Component)

    /// How the arrows of a tier level up, and what one of them is worth when it is fed to another.
    struct ArrowExpInfo {
        QW_RECORD(ArrowExpInfo)
        float basicArrowNeedExp = 0.0f;
        float arrowExpMultiplier = 0.0f;
        /// Counted from 0, and shown as one more.
        int arrowMaxLevel = 0;
        float givingExpAmount = 0.0f;
        float needGoldAmount = 0.0f;
    };

    /// The sockets that a tier opens, by runestone type.
    struct ArrowRuneEquipableByTier {
        QW_RECORD(ArrowRuneEquipableByTier)
        std::array<bool, kPerkTypeCount> runeEquipable{};
    };

    /// The price of evolving from a tier to the next.
    struct ArrowEvolutionInfo {
        QW_RECORD(ArrowEvolutionInfo)
        int needArrowAmount = 0;
        float needGoldAmount = 0.0f;
    };

    /// The prices of a perk type's levels, by the levels that books have given so far.
    struct ArrowPerkBookInfo {
        QW_RECORD(ArrowPerkBookInfo)
        std::vector<int> needBookCount;
        std::vector<float> needGoldAmount;
    };

    /// The price of raising a skill from a level.
    struct ArrowSkillMaterialInfo {
        QW_RECORD(ArrowSkillMaterialInfo)
        int needMaterialCount = 0;
        float needGoldAmount = 0.0f;
    };

    /// The price of raising a super level, which takes arrows of the same line at `needArrowTier`.
    struct ArrowSuperLevelUpgradeInfo {
        QW_RECORD(ArrowSuperLevelUpgradeInfo)
        int needArrowTier = 0;
        float needGoldAmount = 0.0f;
    };

    /// What a super level raises.
    enum SuperAbility : int { SuperDamage, SuperAttackRate, SuperCriticalRate, SuperAbilityCount };

    static constexpr int getNewBasicPerkByInitSuperLevel = 4;
    static constexpr int getNewUniquePerkByInitSuperLevel = 7;
    static constexpr int getNewUltimatePerkByInitSuperLevel = 9;
    static constexpr int maxSuperLevel = kMaxSuperLevel;

    static inline Handle<ArrowInfoManager> instance;

    int arrowNextTierIndexDifference = kArrowLineCount;
    float arrowDamageLevelMultiplier = 0.0f;
    std::array<float, kTierCount> arrowDamageTierMultiplier{};
    float arrowAttackRateLevelMultiplier = 0.0f;
    std::array<float, kTierCount> arrowAttackRateTierMultiplier{};
    float arrowCriticalRateLevelMultiplier = 0.0f;
    std::array<float, kTierCount> arrowCriticalRateTierMultiplier{};
    std::vector<ArrowInfo> arrowInfo;
    std::vector<SkillInfo> skillInfo;
    std::array<ArrowExpInfo, kTierCount> arrowExpInfo;
    std::array<ArrowRuneEquipableByTier, kTierCount> arrowRuneEquipableByTier;
    /// The last tier cannot evolve, but has a row because the blacksmith looks it up all the same.
    std::array<ArrowEvolutionInfo, kTierCount> arrowEvolutionInfo;
    std::array<ArrowPerkBookInfo, kPerkTypeCount> arrowPerkBookInfo;
    /// Its length is the highest skill level.
    std::vector<ArrowSkillMaterialInfo> arrowSkillMaterialInfo;
    std::array<ArrowSuperLevelUpgradeInfo, kMaxSuperLevel> arrowSuperLevelUpgradeInfo;
    std::array<float, SuperAbilityCount> superLevelAbilityIncreaseAmount{};

    void Validate() const override;
    void OnCreate() override { BecomeInstance(instance, *this); }

    /// The kind of an owned arrow.
    const ArrowInfo& InfoOfOwned(int dataIndex) const;

    // A kind of arrow at a level.
    float ArrowNeedExpAmount(int currentLevel, int currentTier) const;
    float ReturnArrowAttackDamage(int arrowID, int level) const;
    float ReturnArrowAttackRate(int arrowID, int level) const;
    float ReturnArrowCriticalRate(int arrowID, int level) const;
    float ReturnSumOfArrowBasicDamageMultiplier(int level, int tier) const;
    float ReturnSumOfArrowBasicAttackRateMultiplier(int level, int tier) const;
    float ReturnSumOfArrowBasicCriticalRateMultiplier(int level, int tier) const;
    /// A percentage comes as a fraction, unless it is `forText`.
    float ReturnFinalSkillAbilityAmount(int skillID, int level, bool forText) const;

    // An owned arrow, with its level and super level.
    float ReturnArrowFinalAttackDamage(int dataIndex) const;
    /// With its runestones: their flat damage grows with the arrow, and their fraction applies last.
    float ReturnArrowFinalAttackDamage(int dataIndex, float optionPlusDamage, float optionMultipleDamage) const;
    float ReturnArrowFinalAttackRate(int dataIndex) const;
    float ReturnArrowFinalCriticalRate(int dataIndex) const;
    float ReturnArrowFinalCriticalDamage(int dataIndex) const;

    // The power rating by which the armory compares arrows.
    float ReturnArrowFinalPower(int dataIndex) const;
    /// A rough rating by id and level alone.
    static float ReturnArrowFinalPower(int arrowID, int currentLevel, const Perk& currentPerk, int currentSuperLevel);
    static float ReturnTierAndLevelPowerWeight(int tier, int level);
    static float CalculatePerkPower(const Perk& perk);
    static float CalculateRunePower(int dataIndex);

    // Super levels.
    float ReturnFinalSuperLevelIncreaseAbilityAmount(int abilityNumber, int level) const;
    static void SetUnlockSuperLevelPerk(int dataIndex);
    /// Grants the perk levels of the super level that the arrow has just reached.
    static void AddPerkLevelBySuperLevel(int dataIndex);
    /// Grants a new arrow the perk levels of all super levels up to its own.
    static void InitPerkLevelBySuperLevel(int dataIndex);
    static int ReturnPerkLevelUpCountBySuperLevelBonus(int perkType, int superLevel);

    // The collection.
    /// Returns whether the arrow fitted. It stands behind the others until the next sort.
    bool AddNewArrow(int arrowID, int initLevel, float initExp, int initSkillLevel, int initSuperLevel);
    /// Its runestones go back to storage. Leaves a hole, so the caller sorts when it has removed all it means to.
    static void RemoveArrow(int dataIndex);
    /// Changes the data indexes, and rebuilds the archers' and the runestones' links to match.
    static void SortingCurrentArrowInfoData();
    static void ResetArrowEquippedPositionIndex();
    /// Points the runestones at the arrows whose sockets name them.
    static void ResetEquippedRuneIndex();
    /// Brings the levels of loaded arrows within the tables that they index, and returns whether any lay outside.
    bool ClampLevels(std::span<CurrentArrowInfo> arrows) const;
    /// Negative if `c1` comes first: by tier, level and id, the highest first.
    static int CompareCurrentArrowInfoDataWithTier(const CurrentArrowInfo& c1, const CurrentArrowInfo& c2);
};

} // namespace qw
