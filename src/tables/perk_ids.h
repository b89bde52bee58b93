#pragma once

#include "core/record_indexes.h"

namespace qw {

/// The perks in the order of their table, named as their icons and texts are.
enum class PerkId {
    // clang-format off
    // Basic
    Whetted, QuickDraw, KeenEye, HeavyBlow, FirstStrike, ShellCracker, Fowler, MonsterHunter,
    Seeker, PartingShot, Kindle, Venom, Shove, Pickpocket, Thrill, ManaTap,
    // Unique
    GiantSlayer, ThirdStrike, Barbs, Cruelty, Bullseye, Splinters, Trident, Guardian,
    Ricochet, Pop, Gash, Daze, Frostbite, Weariness, Mark, Mason,
    // Ultimate
    Tailwind, Crescendo, FuneralPyre, Fan, Rift, Skewer, Shadow, Whirl,
    Sunlance, Chain, Blast, Hatchery, Scorch, Blight, Frenzy, Trophy,
    // clang-format on
    Count
};
static_assert(static_cast<int>(PerkId::Count) == kPerkTypeCount * kPerksPerType);

/// `Count` for a pair that names no perk.
constexpr PerkId PerkIdOf(int perkType, int perkID)
{
    const bool known = perkType >= 0 && perkType < kPerkTypeCount && perkID >= 0 && perkID < kPerksPerType;
    return known ? static_cast<PerkId>(perkType * kPerksPerType + perkID) : PerkId::Count;
}

} // namespace qw
