/*
 * Gives each pool tag one spelling under a name the compiler can check; RotateBlade, for one,
 * hands kBladeCut to ShowEffect.
 */
#pragma once

#include <string_view>

/// The tags of what perks take from the effect pool.
namespace qw::PerkPools {
// A view holds no copy of its text, which is fine here because string literals live as long as the
// program.
inline constexpr std::string_view kMissile = "p08";
inline constexpr std::string_view kBolt = "p09";
inline constexpr std::string_view kBurst = "p11";
inline constexpr std::string_view kSplinter = "p15";
inline constexpr std::string_view kSpirit = "p17";
inline constexpr std::string_view kFirebolt = "p22";
inline constexpr std::string_view kWormhole = "p24";
inline constexpr std::string_view kShadow = "p26";
inline constexpr std::string_view kBlade = "p27";
// Separate from the blade's own tag: this is the mark shown at the centre of an enemy it cuts.
inline constexpr std::string_view kBladeCut = "p27e";
inline constexpr std::string_view kLaser = "p28";
inline constexpr std::string_view kChain = "p29";
inline constexpr std::string_view kGold = "getgold";
inline constexpr std::string_view kFireFloor = "ff";
inline constexpr std::string_view kPoisonFloor = "rf";
inline constexpr std::string_view kBroodling = "s2";
} // namespace qw::PerkPools
