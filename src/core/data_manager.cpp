/*
 * Describes the player record's fields, checks the authored values and prepares the device and the
 * translation table at start. OnCreate also keeps a copy of the record as authored, which has to
 * be taken before a save is loaded over the live fields.
 */
#include "core/data_manager.h"

#include "core/record_repair.h"
#include "platform/base/log.h"
#include "platform/content/describe.h"
#include "platform/services/device.h"
#include "tables/csv_reader.h"

namespace qw {
namespace {

constexpr int kFrameRate = 60;

} // namespace

QW_DESCRIBE_RECORD(PlayerRecord::LabUpgradeDataInfo)
{
    QW_FIELDS(level);
}

QW_DESCRIBE_RECORD(PlayerRecord::ClosetDataInfo)
{
    QW_FIELDS(collected, level);
}

QW_DESCRIBE(DataManager)
{
    QW_FIELDS(currentStage, endlessCurrentStage, playCount, accumulatedThroneExp, archerActivated,
              portalWorldStageCleared, portalHellTowerStageCleared, worldColonyLevel, hellTowerColonyLevel,
              tutorialComplete, achievementSuccess, reviewPanelOpen);
    QW_FIELDS(sumOfPlayTime, sumOfConnectedTime, spinhouseTime, playRewardPlayTime, timeAdjustment, buffPotionTimer,
              expChipTimer, goldRewardTime, cloudLoadDelayTime);
    QW_FIELDS(bgmMute, sfxMute, autoShoot, doubleSpeed);
    QW_FIELDS(currentEnergy, currentGold, currentCrystal, currentRuby, currentDiamond, currentNormalTicket,
              currentBlackcore, currentSlimeKey, currentDungeonKey, currentSkeletonKey, currentBattery,
              currentPlatinumBattery, currentGoldTicket, currentGoldOre, currentCrystalOre, currentRandomBag,
              currentHaveScrollCount, slimeArrowExpItem, currentHavePerkBookCount, currentHaveSkillMaterialCount,
              arrowEvolutionFuser, arrowBox, runeBox, colonyDepotSumOfResource);
    QW_FIELDS(currentArrowEquippedPosition, currentArrowInfo, currentHaveArrowCount, maxHaveArrowCount, currentRuneInfo,
              currentHaveRuneCount, maxHaveRuneCount);
    QW_FIELDS(labUpgradeDataInfo, towerNextTierUnlock, facilityNextTierUnlock, chemistryNextTierUnlock, hatDataInfo,
              equippedHatIndex, bowDataInfo, equippedBowIndex);
    QW_FIELDS(getThroneReward, getDailyQuestReward, getWeeklyQuestReward, getMonthlyQuestReward,
              dailyQuestSolvedCondition, weeklyQuestSolvedCondition, monthlyQuestSolvedCondition, spinhousePlayCount,
              spinhouseAdsCount, dailyRewardGet, playRewardGet);
    QW_FIELDS(dailyArcherPackPurchasedCount, dailyArcherPackPurchasedInitTime, dailyArcherPackGetReward,
              dailyRubyPackPurchasedCount, dailyRubyPackPurchasedInitTime, dailyRubyPackGetReward,
              starterPackPurchasedCount, legendPackPurchasedCount, freshmeatPackPurchasedCount, freshmeatPackGetReward,
              bundlePurchasedCount, rubyshopPurchasedCount, consumablePurchasedCount, blackmarketPurchasedCount);
    QW_FIELDS(difficultyLevel, inhouseInstalled, adbreak);
}

void DataManager::Validate() const
{
    // The test for an empty list comes first because front() on an empty vector is undefined. The
    // first slot must hold an arrow, not merely exist.
    Expect(!currentArrowInfo.empty() && currentArrowInfo.front().haveArrow, "an arrow in the first slot");
    Expect(!hatDataInfo.empty() && !bowDataInfo.empty(), "a hat and a bow to wear");
    // The lists may be longer than the limits but not shorter: a limit of 50 arrows needs at least
    // 50 authored slots. std::ssize gives a signed length, so the comparison does not mix signed
    // and unsigned numbers.
    Expect(maxHaveArrowCount <= std::ssize(currentArrowInfo) && maxHaveRuneCount <= std::ssize(currentRuneInfo),
           "a slot for every arrow and runestone that may be owned");
    // Judges the whole record at once, so its message cannot tell which rule was broken. The
    // checks above have messages of their own.
    Expect(IsSound(*this), "values in range, counts and links that agree, and an arrow for the main archer");
}

void DataManager::OnCreate()
{
    // The steps from here to the frame rate run for each DataManager that is created, even one
    // that does not become the instance.
    Log::EnableDiagnostics(false);
    Device::Current().KeepScreenAwake();
    CSVReader::Read(csvFileName);
    Device::Current().targetFrameRate = kFrameRate;
    // The assignment copies the PlayerRecord part by value, lists included, so later changes to
    // the live record do not reach FirstRun().
    if (BecomeInstance(instance, *this))
        firstRun_ = Record();
}

} // namespace qw
