#pragma once

// What the indexes into the player record's arrays mean. These are plain enumerations so that they subscript an array
// as they are: `data.dailyQuestSolvedCondition[DailyQuest::StagesWon]`.

namespace qw {

/// An index or id that names nothing.
constexpr int kNone = -1;

constexpr int kArcherCount = 5;
/// The position of the archer whom the player aims. It always holds an arrow.
constexpr int kMainArcher = 2;

/// The arrow of line c at tier t has the id c + kArrowLineCount * t.
constexpr int kArrowLineCount = 16;
constexpr int kTierCount = 6;
constexpr int kArrowKindCount = kArrowLineCount * kTierCount;
constexpr int kMaxSuperLevel = 10;
constexpr int kMaxSkillLevel = 9;

/// Perk types, runestone types and an arrow's sockets share this numbering.
namespace PerkType {
enum : int { Basic, Unique, Ultimate };
}
constexpr int kPerkTypeCount = 3;
constexpr int kPerksPerType = 16;

/// Option lines on one runestone, and the kinds of option that a line can hold.
constexpr int kRuneOptionLines = 2;
constexpr int kRuneOptionKinds = 17;

/// `buffPotionTimer`. They raise arrow damage, wall hit points, battle gold and arrow experience.
namespace Potion {
enum : int { Tooth, Shell, GoldenFrog, Brain, Count };
}

/// `labUpgradeDataInfo`.
namespace LabCategory {
enum : int { Tower, Facility, Chemical, Special, Count };
}

/// `colonyDepotSumOfResource`. The order differs from that of `ColonyRewardResourceType`.
namespace DepotResource {
enum : int { Gold, Crystal, Ruby, Energy, Count };
}

/// `achievementSuccess`.
namespace Achievement {
enum : int { FirstBoss, HundredthStage, WarMachine, SlimeQueen, FleshWall, Count };
}

/// `dailyQuestSolvedCondition` and `getDailyQuestReward`.
namespace DailyQuest {
enum : int {
    QuestsClaimed,
    ArrowsObtained,
    ArrowLevelsGained,
    RuneUpgrades,
    EnergySpent,
    DungeonsWon,
    StagesWon,
    Count
};
}

/// `weeklyQuestSolvedCondition` and `getWeeklyQuestReward`.
namespace WeeklyQuest {
enum : int {
    QuestsClaimed,
    DailyListsCompleted,
    Evolutions,
    DungeonsWon,
    RuneUpgrades,
    EvolutionsToTier3,
    ArrowsObtained,
    Count
};
}

/// `monthlyQuestSolvedCondition` and `getMonthlyQuestReward`.
namespace MonthlyQuest {
enum : int { QuestsClaimed, DailyListsCompleted, HoursPlayed, EvolutionsToTier4, DungeonsWon, StagesWon, Count };
}

/// `tutorialComplete`, named for what each lesson shows or opens.
namespace Lesson {
enum : int {
    FirstBattle,
    Skills,
    Depot,
    Armory,
    Blacksmith,
    Lab,
    SecondArcher,
    Throne,
    ResultPanel,
    /// Never taught: the first-run record has it done, which keeps the tab open.
    ChemicalLab,
    /// Comes with the third archer.
    WorldMap,
    TowerLab,
    Spinhouse,
    Dungeons,
    Closet,
    /// Comes with the fourth archer.
    FacilityLab,
    FifthArcher,
    HellTower,
    TenthStage,
    Count
};
}

} // namespace qw
