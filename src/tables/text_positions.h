#pragma once

// The positions of the key tables (see Translation). Position `NotEnough` of `GeneralText` holds the key
// "general_not_enough" in assets/tables/text_keys.xml, whose text is in assets/text/general.csv.

#include "platform/base/enum.h"

namespace qw {

// clang-format off

/// Texts that several screens share.
QW_ENUM(GeneralText,
    ItemsReceived,         // 0
    SocketCount,           // 1: & is their number
    Resume,                // 2
    GiveUp,                // 3
    Ranking,               // 4
    QuitGame,              // 5
    LevelUp,               // 6
    MaxLevel,              // 7
    Victory,               // 8
    Defeat,                // 9
    Options,               // 10
    FloorNumber,           // 11: & is the floor
    Stage,                 // 12
    StageInfo,             // 13
    Rewards,               // 14
    BackToLobby,           // 15
    Purchased,             // 16: an alert's title, and a sold-out button
    DayNumber,             // 17: a calendar's day; & is its number
    UpgradeTab,            // 18: also the perk button
    Claim,                 // 19
    Confirm,               // 20
    Equip,                 // 21
    Equipped,              // 22
    Claimed,               // 23
    ThroneRank,            // 24: & is the grade
    CollectGold,           // 25
    Cancel,                // 26
    Hats,                  // 27
    Bows,                  // 28
    Buy,                   // 29
    Upgrade,               // 30
    Open,                  // 31
    ColonyBox,             // 32
    Required,              // 33: & is a lab upgrade's title
    NextTierSuffix,        // 34: straight after a lab category and a number
    Unlock,                // 35: a button
    Evolve,                // 36
    SuperTab,              // 37
    LevelUpResult,         // 38
    NoNewPerk,             // 39
    Transform,             // 40
    TransformPreview,      // 41
    TransformResult,       // 42
    Undo,                  // 43
    UndoResult,            // 44
    RuneUpgradeResult,     // 45
    Select,                // 46
    SocketClosed,          // 47
    Unequip,               // 48
    StartStage,            // 49
    UpgradeColony,         // 50
    Cleared,               // 51
    PlayGifts,             // 52
    GoldReward,            // 53
    ArrowsFullTitle,       // 54
    ArrowsFull,            // 55
    RunesFullTitle,        // 56
    RunesFull,             // 57
    Notice,                // 58: the title of most refusals
    NoVideo,               // 59
    NotEnough,             // 60
    MainArrowCannotMove,   // 61
    LevelFull,             // 62
    PurchaseComplete,      // 63
    MainArrowStaysLocked,  // 64
    DaysLeft,              // 65: & is a number of days
    PerkUnlocked,          // 66: & is the new perk's title
    StageNumber,           // 67: & is the stage
    CloudTitle,            // 68
    Level,                 // 69: before a level's number (LevelLabel)
    CloudWarning,          // 70
    CloudSave,             // 71
    CloudLoad,             // 72
    ReviewTitle,           // 73
    ReviewRequest,         // 74
    ReviewYes,             // 75
    ReviewNo,              // 76
    CloudLoadTooSoon,      // 77
    Quoted,                // 78: & between the language's quotation marks
    SavingFails,           // 79
    SavingWorksAgain,      // 80
    ProgressNotKept,       // 81
    SaveDamaged,           // 82
    DamagedSaveLoaded,     // 83: where its copy was kept follows it
    DamagedSaveNewGame);   // 84: the same

/// An arrow's stats.
QW_ENUM(StatusText, Damage, AttackRate, CriticalRate, CriticalDamage);

/// Not in the order of `ResourceType`, nor of `ColonyRewardResourceType`.
QW_ENUM(ResourceText, Gold, Crystal, Energy, Ruby);

/// The buildings and their workshops.
QW_ENUM(LobbyText, Armory, Blacksmith, RuneForge, Lab, Closet, Portal, Depot, Throne, Spinhouse, Market);

/// By tier.
QW_ENUM(TierText, Common, Uncommon, Rare, Epic, Legendary, Mythic);

/// By tier, in the tier's colour.
QW_ENUM(ColorTierText, Common, Uncommon, Rare, Epic, Legendary, Mythic);

/// By perk type.
QW_ENUM(PerkTypeText, Basic, Unique, Ultimate);

/// By runestone type.
QW_ENUM(RuneTypeText, Basic, Unique, Ultimate);

/// By `ElementalAttribute`.
QW_ENUM(ElementText, Creature, Machine, Magic, Void);

/// By the inventory's sort order.
QW_ENUM(SortOrderText, Tier, Element, Equipped);

/// The line at the foot of each of the blacksmith's tabs.
QW_ENUM(BlacksmithHintText, LevelUp, Evolve, Perk, Skill, Super);

/// The blacksmith's tabs and popups. The first six say what the next super level brings.
QW_ENUM(BlacksmithText,
    BasicPerkLevel,     // 0: before "+1"
    BasicSuperPerk,     // 1
    UniqueSuperPerk,    // 2
    UniquePerkLevel,    // 3: before "+1"
    UltimateSuperPerk,  // 4
    AllPerkLevels,      // 5: before "+1"
    SuperLevel,         // 6
    SuperLevelMaxed,    // 7
    PerkMaxed,          // 8
    SkillMaxed,         // 9
    ChoosePerk,         // 10
    Unused11,           // 11
    SkillNeedsTier,     // 12
    PerkTab,            // 13
    SkillTab);          // 14

/// What an arrow of each `ElementalAttribute` is good against.
QW_ENUM(ElementDescText, Creature, Machine, Magic, Void);

/// The armory and its runestone panels.
QW_ENUM(TeamEquipText,
    ChooseArcher,     // 0
    RuneUpgradeHint,  // 1
    NoOption,         // 2: where the runestone had no stat before its upgrade
    Runestones,       // 3
    BasicRunes,       // 4
    UniqueRunes,      // 5
    UltimateRunes);   // 6

/// The maps.
QW_ENUM(PortalText,
    WorldMap,   // 0
    Dungeons,   // 1
    HellTower,     // 2
    EndlessTower); // 3: also before an endless floor's number

/// Purchase limits.
QW_ENUM(MarketText,
    Bought,   // 0: & of at most ^
    Daily,    // 1
    Weekly,   // 2
    Monthly,  // 3
    Eternal); // 4

/// The login calendar and its tabs.
QW_ENUM(DailyRewardText, Title, FirstMonth, SecondMonth, ThirdMonth);

/// By `LabCategory`. Each ends in a blank, as a number may follow it.
QW_ENUM(LabText, Tower, Facility, Chemical, Special);

/// The prize wheel's buttons.
QW_ENUM(SpinhouseText, VideoSpin, TicketSpin, NewPrizes);

/// The throne's tabs and its description.
QW_ENUM(ThroneText,
    ThroneTab,   // 0
    DailyTab,    // 1
    WeeklyTab,   // 2
    MonthlyTab,  // 3
    Bonus);      // 4: & is the grade, ^ the percentage

// clang-format on

} // namespace qw
