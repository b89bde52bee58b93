#pragma once

#include "core/records.h"

#include <vector>

namespace qw {

/// Everything that is saved of a player's progress, as a plain value. The game works on the one inside `DataManager`.
/// A fixed array has a length that the rules rely on; a list is authored as long as the table that it goes with.
struct PlayerRecord {
    /// The levels bought in one category of the lab, by upgrade slot.
    struct LabUpgradeDataInfo {
        QW_RECORD(LabUpgradeDataInfo)

        std::vector<int> level;

        bool operator==(const LabUpgradeDataInfo&) const = default;
    };

    /// One hat or bow of the closet.
    struct ClosetDataInfo {
        QW_RECORD(ClosetDataInfo)

        bool collected = false;
        int level = 0;

        bool operator==(const ClosetDataInfo&) const = default;
    };

    // Progress

    /// The next normal stage, from 0: the number of normal stages won.
    int currentStage = 0;
    int endlessCurrentStage = 0;
    /// Battles played.
    int playCount = 0;
    float accumulatedThroneExp = 0;
    std::array<bool, kArcherCount> archerActivated{};
    Flags portalWorldStageCleared;
    Flags portalHellTowerStageCleared;
    std::vector<int> worldColonyLevel;
    std::vector<int> hellTowerColonyLevel;
    std::array<bool, Lesson::Count> tutorialComplete{};
    std::array<bool, Achievement::Count> achievementSuccess{};
    bool reviewPanelOpen = false;

    // Clocks and timers, in seconds

    /// The play clock. It counts time away too, and its days begin at local midnight.
    float sumOfPlayTime = 0;
    /// Counts only while the game runs.
    float sumOfConnectedTime = 0;
    /// The prize wheel's own clock, which a paid reset moves on to its next day.
    float spinhouseTime = 0;
    /// Played today, towards the play-time gifts.
    float playRewardPlayTime = 0;
    /// The play clock has been aligned to the local time of day.
    bool timeAdjustment = false;
    std::array<float, Potion::Count> buffPotionTimer{};
    float expChipTimer = 0;
    float goldRewardTime = 0;
    float cloudLoadDelayTime = 0;

    // Options

    bool bgmMute = false;
    bool sfxMute = false;
    bool autoShoot = false;
    bool doubleSpeed = false;

    // Currencies and items

    float currentEnergy = 0;
    float currentGold = 0;
    float currentCrystal = 0;
    float currentRuby = 0;
    float currentDiamond = 0;
    int currentNormalTicket = 0;
    int currentBlackcore = 0;
    int currentSlimeKey = 0;
    int currentDungeonKey = 0;
    int currentSkeletonKey = 0;
    int currentBattery = 0;
    int currentPlatinumBattery = 0;
    int currentGoldTicket = 0;
    int currentGoldOre = 0;
    int currentCrystalOre = 0;
    int currentRandomBag = 0;
    int currentHaveScrollCount = 0;
    std::array<int, 6> slimeArrowExpItem{};
    std::array<int, kPerkTypeCount> currentHavePerkBookCount{};
    /// By `ElementalAttribute`.
    std::array<int, 4> currentHaveSkillMaterialCount{};
    std::array<int, 5> arrowEvolutionFuser{};
    std::array<int, 4> arrowBox{};
    std::array<int, 3> runeBox{};
    std::array<float, DepotResource::Count> colonyDepotSumOfResource{};

    // Arrows and runestones. Occupied slots come first, and an index into them holds only until the next sort.

    std::array<int, kArcherCount> currentArrowEquippedPosition{kNone, kNone, kNone, kNone, kNone};
    std::vector<CurrentArrowInfo> currentArrowInfo;
    int currentHaveArrowCount = 0;
    int maxHaveArrowCount = 0;
    std::vector<CurrentRuneInfo> currentRuneInfo;
    int currentHaveRuneCount = 0;
    int maxHaveRuneCount = 0;

    // Lab and closet

    std::array<LabUpgradeDataInfo, LabCategory::Count> labUpgradeDataInfo;
    Flags towerNextTierUnlock;
    Flags facilityNextTierUnlock;
    Flags chemistryNextTierUnlock;
    std::vector<ClosetDataInfo> hatDataInfo;
    int equippedHatIndex = 0;
    std::vector<ClosetDataInfo> bowDataInfo;
    int equippedBowIndex = 0;

    // Throne, quests, wheel and rewards

    bool getThroneReward = false;
    std::array<bool, DailyQuest::Count> getDailyQuestReward{};
    std::array<bool, WeeklyQuest::Count> getWeeklyQuestReward{};
    std::array<bool, MonthlyQuest::Count> getMonthlyQuestReward{};
    std::array<int, DailyQuest::Count> dailyQuestSolvedCondition{};
    std::array<int, WeeklyQuest::Count> weeklyQuestSolvedCondition{};
    std::array<int, MonthlyQuest::Count> monthlyQuestSolvedCondition{};
    /// Spins towards the spin bonuses.
    int spinhousePlayCount = 0;
    /// Video spins used today.
    int spinhouseAdsCount = 0;
    /// By day of the login calendar.
    Flags dailyRewardGet;
    /// By play-time gift of today.
    Flags playRewardGet;

    // Market. A purchase time is a reading of the play clock.

    int dailyArcherPackPurchasedCount = 0;
    float dailyArcherPackPurchasedInitTime = 0;
    Flags dailyArcherPackGetReward;
    int dailyRubyPackPurchasedCount = 0;
    float dailyRubyPackPurchasedInitTime = 0;
    Flags dailyRubyPackGetReward;
    int starterPackPurchasedCount = 0;
    int legendPackPurchasedCount = 0;
    int freshmeatPackPurchasedCount = 0;
    Flags freshmeatPackGetReward;
    std::vector<int> bundlePurchasedCount;
    std::vector<int> rubyshopPurchasedCount;
    std::vector<int> consumablePurchasedCount;
    std::vector<int> blackmarketPurchasedCount;

    // These have their places in the save, but no rule reads them.

    int difficultyLevel = 0;
    Flags inhouseInstalled;
    bool adbreak = false;

    bool operator==(const PlayerRecord&) const = default;
};

} // namespace qw
