/*
 * Names the fields of the arrow and skill records, and checks each row against its place in its
 * table. Ids serve as indexes, and an arrow's id also fixes its line and tier, so a misplaced row
 * would be taken for another arrow or skill. The text in each `Expect` says what must hold.
 */
#include "tables/arrow_info.h"

#include "platform/content/describe.h"
#include "tables/validation.h"

namespace qw {
namespace {

// The tier from which an arrow has a perk of its own, by perk type. Evolution announces the new perk by these.
constexpr std::array kOwnPerkFromTier{0, 2, 4};

// The `percentage` flag of a row must agree with this list. The flag decides whether the amount is
// scaled by 0.01 for battle.
constexpr std::array kPercentageSkills{SkillId::Spikes, SkillId::Rocket, SkillId::IceWall, SkillId::Nuke,
                                       SkillId::BlackHole};

} // namespace

QW_DESCRIBE_RECORD(ArrowInfo)
{
    QW_FIELDS(arrowID, category, sprite, title, explanation, basicDamage, basicAttackRate, basicCriticalRate,
              basicCriticalDamage, skillID, arrowElementalAttribute, arrowPerk, superPerk, basicTier);
}

QW_DESCRIBE_RECORD(SkillInfo)
{
    QW_FIELDS(desc, skillID, sprite, title, explanation, upgradeStr, damageRatio, percentage, basicAbilityAmount,
              addAbilityAmount, coolTime);
}

void ArrowInfo::Validate(int id) const
{
    Expect(arrowID == id && category == id % kArrowLineCount && basicTier == id / kArrowLineCount,
           "the id, line and tier of its place in the table");
    Expect(sprite && title && explanation, "a sprite, a title and an explanation");
    Expect(basicDamage > 0 && basicAttackRate > 0, "a damage and an attack rate above 0");
    Expect(basicCriticalRate >= 0 && basicCriticalRate <= 1, "a critical rate from 0 to 1");
    Expect(IsIndex(skillID, SkillId::Count), "the id of a skill");
    for (int type = 0; type < kPerkTypeCount; ++type) {
        const int own = arrowPerk.perkID[type];
        // At tier 2 or 3 the first two types need a perk and the third must hold `kNone`.
        Expect(basicTier >= kOwnPerkFromTier[type] ? IsIndex(own, kPerksPerType) : own == kNone,
               "a basic perk, a unique one from tier 2 and an ultimate one from tier 4, and -1 before that");
        Expect(IsIndex(superPerk.perkID[type], kPerksPerType), "three super perks");
    }
}

void SkillInfo::Validate(int id) const
{
    Expect(skillID == id, "the id of its place in the table");
    Expect(sprite && title && explanation && upgradeStr, "a sprite, a title, an explanation and an upgrade text");
    Expect(percentage == (std::ranges::count(kPercentageSkills, id) > 0),
           "a percentage for the spikes, rocket, ice wall, nuke and black hole, and for no other skill");
    // A percentage may start from 0, but a count or a time may not start below 1.
    Expect((percentage ? basicAbilityAmount >= 0 : basicAbilityAmount >= 1) && addAbilityAmount >= 0,
           "an amount that never shrinks, and is at least 1 unless it is a percentage");
    Expect(coolTime > 0, "a cool-down above 0");
}

} // namespace qw
