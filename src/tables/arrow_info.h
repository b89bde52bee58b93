#pragma once

#include "core/enumerations.h"
#include "core/records.h"
#include "platform/content/record.h"
#include "platform/render/sprite.h"
#include "platform/text/translator.h"

namespace qw {

/// One kind of arrow: a line at a tier. Its numbers are those before the level, tier and super-level factors.
struct ArrowInfo {
    QW_RECORD(ArrowInfo)

    int arrowID = 0;
    /// The line, which is the same in every tier.
    int category = 0;
    Sprite sprite;
    TextKey title;
    TextKey explanation;
    float basicDamage = 0.0f;
    /// Shots a second.
    float basicAttackRate = 0.0f;
    /// From 0 to 1.
    float basicCriticalRate = 0.0f;
    float basicCriticalDamage = 0.0f;
    int skillID = 0;
    ElementalAttribute arrowElementalAttribute = ElementalAttribute::Creature;
    Perk arrowPerk;
    /// The perks that super levels unlock.
    Perk superPerk;
    int basicTier = 0;

    /// Throws a ContentError unless this can be the arrow with that id.
    void Validate(int id) const;
};

/// The skills, by id.
namespace SkillId {
// clang-format off
enum : int {
    ArrowRain, SporeMines, Broodlings, Piranhas, Blades, Missiles, Spikes, Drills,
    Rocket, Laser, IceWall, Fireballs, Nuke, BlackHole, Tentacle, Skeletons, Count
};
// clang-format on
} // namespace SkillId

/// The skill that an arrow brings into battle. Its amount is a count, seconds or a percentage, as the skill has it.
struct SkillInfo {
    QW_RECORD(SkillInfo)

    std::string desc;
    int skillID = 0;
    Sprite sprite;
    TextKey title;
    TextKey explanation;
    /// Shown when the skill is upgraded; "&" takes the amount.
    TextKey upgradeStr;
    /// As a multiple of the caster's arrow damage.
    float damageRatio = 0.0f;
    bool percentage = false;
    float basicAbilityAmount = 0.0f;
    float addAbilityAmount = 0.0f;
    float coolTime = 0.0f;

    /// Throws a ContentError unless this can be the skill with that id.
    void Validate(int id) const;
};

} // namespace qw
