#pragma once

#include "core/enumerations.h"
#include "core/record_indexes.h"
#include "platform/content/record.h"

#include <array>
#include <string>

// Plain values that pass between the player record, the design tables, the battle and the lobby. The names and the
// order of their fields are those of the saved XML.

namespace qw {

/// One perk slot for each perk type.
struct Perk {
    QW_RECORD(Perk)

    /// Three empty slots. Beware that `Perk{}` names perk 0 of every type.
    static constexpr Perk None() { return {.perkID = {kNone, kNone, kNone}}; }

    std::array<int, kPerkTypeCount> perkID{};
    std::array<int, kPerkTypeCount> perkLevel{};

    bool operator==(const Perk&) const = default;
};

/// A runestone that is still to be granted.
struct Rune {
    QW_RECORD(Rune)

    int runeTier = 0;
    int runePerkID = 0;
    int runeType = PerkType::Basic;
};

/// Where a unit moves. Ground effects pass under a unit that is not on the ground.
struct PositionType {
    QW_RECORD(PositionType)

    bool ground = true;
    bool fly = false;
};

/// One slot of the player's arrows. A new one is an empty slot, whose tier sorts it behind every arrow.
struct CurrentArrowInfo {
    QW_RECORD(CurrentArrowInfo)

    bool haveArrow = false;
    int currentArrowID = kNone;
    int currentTier = kNone;
    int currentEquippedPositionIndex = kNone;
    Perk currentArrowPerk = Perk::None();
    Perk currentSuperPerk = Perk::None();
    std::array<bool, kPerkTypeCount> unlockedSuperPerk{};
    /// Stored from 0, shown from 1.
    int currentLevel = 0;
    float currentExp = 0;
    int currentSkillLevel = 0;
    int currentSuperLevel = 0;
    /// The sockets, by runestone type: indexes into `currentRuneInfo`.
    std::array<int, kPerkTypeCount> currentEquippedRuneIndexFromDataManager{kNone, kNone, kNone};
    /// The blacksmith does not take a locked arrow as material.
    bool locked = false;

    bool operator==(const CurrentArrowInfo&) const = default;
};

/// One slot of the player's runestones. A new one is an empty slot.
struct CurrentRuneInfo {
    QW_RECORD(CurrentRuneInfo)

    bool haveRune = false;
    int currentRuneType = kNone;
    /// Only the slot of the runestone's type is filled.
    Perk currentPerk = Perk::None();
    int currentTier = kNone;
    float basicDamage = 0;
    std::array<int, kRuneOptionLines> statOptionID{kNone, kNone};
    std::array<float, kRuneOptionLines> statOptionAmount{};
    /// The arrow that it is socketed in: an index into `currentArrowInfo`.
    int connectedArrowDataIndex = kNone;

    bool operator==(const CurrentRuneInfo&) const = default;
};

/// One kind of enemy in a stage's waves.
struct EnemySpawnInfo {
    QW_RECORD(EnemySpawnInfo)

    /// Also the tag of its pool.
    std::string enemyName;
    /// A weight against the stage's other entries.
    float enemySpawnProbability = 0;
};

/// One reward of a stage.
struct StageRewardInfo {
    QW_RECORD(StageRewardInfo)

    StageRewardType rewardType = StageRewardType::Item;
    int rewardItemID = kNone;
    float rewardItemAmount = 0;
    int rewardArrowID = kNone;
    Rune rune;
};

} // namespace qw
