/*
 * Turns the arrow tables, levels and super levels into battle numbers and a power rating. The
 * formulas for a kind of arrow scale its table row by tier and level; those for an owned arrow
 * look up its record first and mostly build on the same sums, with a super-level bonus on top. The
 * last functions change the record instead: they unlock super perks by threshold and grant perk
 * levels from one list of gifts, so that granting step by step and granting all at once agree.
 */
#include "core/data_manager.h"
#include "tables/arrow_info_manager.h"
#include "tables/perk_info_manager.h"

#include <algorithm>
#include <cmath>

namespace qw {
namespace {

// The power rating: what a tier adds, and what each step of the rest adds to its own factor.
constexpr std::array<float, kTierCount> kTierWeight{0.0f, 0.44f, 0.99999994f, 1.74f, 2.72f, 4.0f};
constexpr float kLevelWeight = 0.04f;
constexpr float kSuperLevelWeight = 0.2f;
constexpr float kSkillLevelWeight = 0.08f;
constexpr float kPerkWeight = 0.08f;
constexpr float kRuneWeight = 0.03f;
constexpr int kRuneTypeWeight = 3;
constexpr float kBasePower = 20.0f;
constexpr float kRoughPowerStep = 50.0f;

// Reaching `superLevel` adds a level to the arrow's own perk and its super perk of `perkType`.
struct PerkLevelGift {
    int superLevel;
    int perkType;
};
// A super perk gains these levels even while it is locked: the basic one is first raised at super
// level 2 but unlocks at 4.
constexpr PerkLevelGift kPerkLevelGifts[] = {{2, PerkType::Basic},  {6, PerkType::Basic},   {8, PerkType::Unique},
                                             {10, PerkType::Basic}, {10, PerkType::Unique}, {10, PerkType::Ultimate}};

// Returns the record itself and not a copy, so writes through it change the player's data.
CurrentArrowInfo& Owned(int dataIndex)
{
    return DataManager::Instance().currentArrowInfo.at(dataIndex);
}

void RaisePerks(CurrentArrowInfo& arrow, int perkType, int levels)
{
    arrow.currentArrowPerk.perkLevel[perkType] += levels;
    arrow.currentSuperPerk.perkLevel[perkType] += levels;
}

} // namespace

const ArrowInfo& ArrowInfoManager::InfoOfOwned(int dataIndex) const
{
    return arrowInfo.at(Owned(dataIndex).currentArrowID);
}

float ArrowInfoManager::ArrowNeedExpAmount(int currentLevel, int currentTier) const
{
    const ArrowExpInfo& exp = arrowExpInfo.at(currentTier);
    // Level 0 needs the basic amount. With a basic need of 100 and a multiplier of 1.2, level 2
    // needs 100 * 1.2 * 1.2 = 144.
    return exp.basicArrowNeedExp * std::pow(exp.arrowExpMultiplier, static_cast<float>(currentLevel));
}

float ArrowInfoManager::ReturnSumOfArrowBasicDamageMultiplier(int level, int tier) const
{
    // This is the bonus alone; callers that scale a base value add 1 to it.
    return arrowDamageTierMultiplier.at(tier) + arrowDamageLevelMultiplier * level;
}

float ArrowInfoManager::ReturnSumOfArrowBasicAttackRateMultiplier(int level, int tier) const
{
    return arrowAttackRateTierMultiplier.at(tier) + arrowAttackRateLevelMultiplier * level;
}

float ArrowInfoManager::ReturnSumOfArrowBasicCriticalRateMultiplier(int level, int tier) const
{
    return arrowCriticalRateTierMultiplier.at(tier) + arrowCriticalRateLevelMultiplier * level;
}

float ArrowInfoManager::ReturnArrowAttackDamage(int arrowID, int level) const
{
    const ArrowInfo& info = arrowInfo.at(arrowID);
    // With a base of 10, a tier bonus of 0.5 and 0.1 for each level, level 5 gives 10 * (0.5 + 0.5
    // + 1) = 20.
    return info.basicDamage * (ReturnSumOfArrowBasicDamageMultiplier(level, info.basicTier) + 1);
}

float ArrowInfoManager::ReturnArrowAttackRate(int arrowID, int level) const
{
    const ArrowInfo& info = arrowInfo.at(arrowID);
    return info.basicAttackRate * (ReturnSumOfArrowBasicAttackRateMultiplier(level, info.basicTier) + 1);
}

float ArrowInfoManager::ReturnArrowCriticalRate(int arrowID, int level) const
{
    const ArrowInfo& info = arrowInfo.at(arrowID);
    // The critical rate is a sum and not a product, so an arrow with a base of 0 can still gain
    // some.
    return info.basicCriticalRate + ReturnSumOfArrowBasicCriticalRateMultiplier(level, info.basicTier);
}

float ArrowInfoManager::ReturnFinalSkillAbilityAmount(int skillID, int level, bool forText) const
{
    const SkillInfo& skill = skillInfo.at(skillID);
    // A percentage skill with 20 basic and 5 for each level gives 30 at level 2 for text, and 0.3
    // for battle.
    const float unit = skill.percentage && !forText ? 0.01f : 1.0f;
    return unit * (skill.basicAbilityAmount + skill.addAbilityAmount * level);
}

float ArrowInfoManager::ReturnArrowFinalAttackDamage(int dataIndex) const
{
    return ReturnArrowFinalAttackDamage(dataIndex, 0.0f, 0.0f);
}

float ArrowInfoManager::ReturnArrowFinalAttackDamage(int dataIndex, float optionPlusDamage,
                                                     float optionMultipleDamage) const
{
    const CurrentArrowInfo& arrow = Owned(dataIndex);
    const ArrowInfo& info = InfoOfOwned(dataIndex);
    const float growth = ReturnSumOfArrowBasicDamageMultiplier(arrow.currentLevel, info.basicTier) + 1;
    const float super = 1 + ReturnFinalSuperLevelIncreaseAbilityAmount(SuperDamage, arrow.currentSuperLevel);
    // With a base of 10, 2 flat damage, a growth of 2 and a super factor of 1.5, the arrow deals
    // 12 * 2 * 1.5 = 36. An option fraction of 0.1 then makes it 39.6.
    return (1 + optionMultipleDamage) * ((info.basicDamage + optionPlusDamage) * growth * super);
}

float ArrowInfoManager::ReturnArrowFinalAttackRate(int dataIndex) const
{
    const CurrentArrowInfo& arrow = Owned(dataIndex);
    return ReturnArrowAttackRate(arrow.currentArrowID, arrow.currentLevel) *
           (1 + ReturnFinalSuperLevelIncreaseAbilityAmount(SuperAttackRate, arrow.currentSuperLevel));
}

float ArrowInfoManager::ReturnArrowFinalCriticalRate(int dataIndex) const
{
    const CurrentArrowInfo& arrow = Owned(dataIndex);
    return ReturnArrowCriticalRate(arrow.currentArrowID, arrow.currentLevel) +
           ReturnFinalSuperLevelIncreaseAbilityAmount(SuperCriticalRate, arrow.currentSuperLevel);
}

float ArrowInfoManager::ReturnArrowFinalCriticalDamage(int dataIndex) const
{
    // The table value as it stands; neither the level nor the super level changes it.
    return InfoOfOwned(dataIndex).basicCriticalDamage;
}

float ArrowInfoManager::ReturnArrowFinalPower(int dataIndex) const
{
    const CurrentArrowInfo& arrow = Owned(dataIndex);
    const float perkPower = CalculatePerkPower(PerkInfoManager::ReturnMergedRunePerkInfo(dataIndex));
    // A part that adds nothing leaves its factor at 1, so a tier 0, level 0 arrow without
    // upgrades, perks or runestones rates 20. Tier 3 at level 10 makes the first factor 1.74 + 0.4
    // + 1 = 3.14.
    return (ReturnTierAndLevelPowerWeight(arrow.currentTier, arrow.currentLevel) + 1) *
           (1 + kSuperLevelWeight * arrow.currentSuperLevel) * (1 + kSkillLevelWeight * arrow.currentSkillLevel) *
           (1 + kPerkWeight * perkPower) * (1 + kRuneWeight * CalculateRunePower(dataIndex)) * kBasePower;
}

float ArrowInfoManager::ReturnArrowFinalPower(int arrowID, int currentLevel, const Perk&, int)
{
    // Arrow 5 at level 9 rates 6 * 50 * 10 = 3000, on a different scale from the full rating.
    return (arrowID + 1) * kRoughPowerStep * (currentLevel + 1);
}

float ArrowInfoManager::ReturnTierAndLevelPowerWeight(int tier, int level)
{
    // A tier outside the table adds 0 instead of reading past its end.
    return (tier >= 0 && tier < kTierCount ? kTierWeight[tier] : 0.0f) + kLevelWeight * level;
}

float ArrowInfoManager::CalculatePerkPower(const Perk& perk)
{
    // An id below 0 means no perk and adds nothing. Later types count for more: type 0 at level 0
    // gives 1 * 1 = 1, and type 1 at level 2 gives 2 * 3 = 6.
    float power = 0.0f;
    for (int type = 0; type < kPerkTypeCount; ++type)
        if (perk.perkID[type] >= 0)
            power += (type + 1) * (perk.perkLevel[type] + 1);
    return power;
}

float ArrowInfoManager::CalculateRunePower(int dataIndex)
{
    float power = 0.0f;
    for (const int socket : Owned(dataIndex).currentEquippedRuneIndexFromDataManager) {
        if (socket < 0)
            continue;
        const CurrentRuneInfo& rune = DataManager::Instance().currentRuneInfo[socket];
        // A runestone of type 2 and tier 3 gives 3 * 3 + 4 = 13, which alone makes the rune factor
        // 1.39.
        power += kRuneTypeWeight * (rune.currentRuneType + 1) + (rune.currentTier + 1);
    }
    return power;
}

float ArrowInfoManager::ReturnFinalSuperLevelIncreaseAbilityAmount(int abilityNumber, int level) const
{
    return superLevelAbilityIncreaseAmount.at(abilityNumber) * level;
}

void ArrowInfoManager::SetUnlockSuperLevelPerk(int dataIndex)
{
    CurrentArrowInfo& arrow = Owned(dataIndex);
    const int level = arrow.currentSuperLevel;
    // Works out all three flags afresh, so it can be repeated. Super level 7 unlocks the first
    // two.
    arrow.unlockedSuperPerk = {level >= getNewBasicPerkByInitSuperLevel, level >= getNewUniquePerkByInitSuperLevel,
                               level >= getNewUltimatePerkByInitSuperLevel};
}

void ArrowInfoManager::AddPerkLevelBySuperLevel(int dataIndex)
{
    CurrentArrowInfo& arrow = Owned(dataIndex);
    // Matches the exact super level, so call this once for each step, after the level has been
    // raised. A skipped step loses its gifts, and a second call grants them again.
    for (const PerkLevelGift& gift : kPerkLevelGifts)
        if (gift.superLevel == arrow.currentSuperLevel)
            RaisePerks(arrow, gift.perkType, 1);
}

void ArrowInfoManager::InitPerkLevelBySuperLevel(int dataIndex)
{
    CurrentArrowInfo& arrow = Owned(dataIndex);
    // Adds totals to the levels already there, so it must run only once on an arrow. Super level
    // 10 gives three basic levels, two unique and one ultimate.
    for (int type = 0; type < kPerkTypeCount; ++type)
        RaisePerks(arrow, type, ReturnPerkLevelUpCountBySuperLevelBonus(type, arrow.currentSuperLevel));
}

int ArrowInfoManager::ReturnPerkLevelUpCountBySuperLevelBonus(int perkType, int superLevel)
{
    // Super level 8 counts two gifts for basic, one for unique and none for ultimate.
    // `ClampLevels` takes the same count as its floor.
    return static_cast<int>(std::ranges::count_if(kPerkLevelGifts, [&](const PerkLevelGift& gift) {
        return gift.perkType == perkType && gift.superLevel <= superLevel;
    }));
}

} // namespace qw
