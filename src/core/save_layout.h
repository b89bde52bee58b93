/*
 * Walks a player record in three fixed sequences: single values, arrays of plain values, and
 * arrays of records. Saving, loading and repair pass their own visitor, so a field listed here
 * takes part in all of them without further code. The record may be const or not, and the visitor
 * gets the field itself, so one that takes a reference can change it. It must accept each type in
 * its sequence, usually through a generic lambda.
 */
#pragma once

// Where each field of a PlayerRecord stands in a save. Players' saves rely on these names and this order: a new scalar
// goes at the end, and nothing is ever renamed or moved.

namespace qw {

/// Calls `visit(key, value)`.
void ForEachScalar(auto& record, auto visit)
{
    // HasKeyedForm recognises a keyed save by this key alone.
    visit("0", record.sumOfPlayTime);
    visit("1", record.sumOfConnectedTime);
    visit("2", record.spinhouseTime);
    visit("3", record.bgmMute);
    visit("4", record.sfxMute);
    visit("5", record.currentEnergy);
    visit("6", record.currentGold);
    visit("7", record.currentCrystal);
    visit("8", record.currentRuby);
    visit("9", record.currentDiamond);
    visit("10", record.currentNormalTicket);
    visit("11", record.currentBlackcore);
    visit("12", record.expChipTimer);
    visit("13", record.currentSlimeKey);
    visit("14", record.currentDungeonKey);
    visit("15", record.currentSkeletonKey);
    visit("16", record.currentBattery);
    visit("17", record.currentPlatinumBattery);
    visit("18", record.currentGoldTicket);
    visit("19", record.currentGoldOre);
    visit("20", record.currentCrystalOre);
    visit("21", record.currentRandomBag);
    // This count and the one for runestones are saved, but RepairRecord counts the occupied slots
    // again.
    visit("22", record.currentHaveArrowCount);
    visit("23", record.maxHaveArrowCount);
    visit("24", record.currentHaveRuneCount);
    visit("25", record.maxHaveRuneCount);
    visit("26", record.equippedHatIndex);
    visit("27", record.equippedBowIndex);
    visit("28", record.accumulatedThroneExp);
    visit("29", record.difficultyLevel);
    // May be negative, which the sweep in ClampAmounts would turn into 0, so that function sets it
    // aside and puts it back. A new scalar that can go below zero needs the same care there.
    visit("30", record.currentStage);
    visit("31", record.playCount);
    visit("32", record.autoShoot);
    visit("33", record.doubleSpeed);
    visit("34", record.spinhousePlayCount);
    visit("35", record.getThroneReward);
    visit("36", record.dailyArcherPackPurchasedCount);
    // Can be negative for a purchase made before the play clock started over.
    visit("37", record.dailyArcherPackPurchasedInitTime);
    visit("38", record.reviewPanelOpen);
    visit("39", record.currentHaveScrollCount);
    visit("40", record.endlessCurrentStage);
    visit("41", record.dailyRubyPackPurchasedCount);
    visit("42", record.dailyRubyPackPurchasedInitTime);
    visit("43", record.starterPackPurchasedCount);
    visit("44", record.legendPackPurchasedCount);
    visit("45", record.freshmeatPackPurchasedCount);
    visit("46", record.playRewardPlayTime);
    visit("47", record.goldRewardTime);
    visit("48", record.adbreak);
    visit("49", record.spinhouseAdsCount);
    visit("50", record.timeAdjustment);
    // The next scalar follows here as "52". ReadKeyedForm takes keys after the last one saved as
    // newer than the save, whereas a key missing further up is reported as damage.
    visit("51", record.cloudLoadDelayTime);
}

/// Calls `visit(name, array)` for the arrays of numbers and flags.
void ForEachArray(auto& record, auto visit)
{
    // In the keyed form each element has a key of its own, such as "0buffPotionTimer". The name
    // after the digits keeps it apart from the bare numbers of the scalars. An array may grow at
    // its end, as elements after the last one saved read as zero without a complaint.
    visit("buffPotionTimer", record.buffPotionTimer);
    visit("slimeArrowExpItem", record.slimeArrowExpItem);
    // The text form writes this array twice and finds it by this very name.
    visit("currentHavePerkBookCount", record.currentHavePerkBookCount);
    visit("currentHaveSkillMaterialCount", record.currentHaveSkillMaterialCount);
    visit("arrowEvolutionFuser", record.arrowEvolutionFuser);
    visit("arrowBox", record.arrowBox);
    visit("runeBox", record.runeBox);
    // Holds kNone for a position without an arrow, so ClampAmounts keeps it out of its sweep.
    // LinkPositions later fills it again from the arrows.
    visit("currentArrowEquippedPosition", record.currentArrowEquippedPosition);
    visit("archerActivated", record.archerActivated);
    visit("portalWorldStageCleared", record.portalWorldStageCleared);
    visit("portalHellTowerStageCleared", record.portalHellTowerStageCleared);
    visit("getDailyQuestReward", record.getDailyQuestReward);
    visit("getWeeklyQuestReward", record.getWeeklyQuestReward);
    visit("getMonthlyQuestReward", record.getMonthlyQuestReward);
    visit("dailyQuestSolvedCondition", record.dailyQuestSolvedCondition);
    visit("weeklyQuestSolvedCondition", record.weeklyQuestSolvedCondition);
    visit("monthlyQuestSolvedCondition", record.monthlyQuestSolvedCondition);
    visit("dailyArcherPackGetReward", record.dailyArcherPackGetReward);
    visit("inhouseInstalled", record.inhouseInstalled);
    visit("worldColonyLevel", record.worldColonyLevel);
    visit("hellTowerColonyLevel", record.hellTowerColonyLevel);
    visit("colonyDepotSumOfResource", record.colonyDepotSumOfResource);
    visit("dailyRubyPackGetReward", record.dailyRubyPackGetReward);
    visit("freshmeatPackGetReward", record.freshmeatPackGetReward);
    visit("bundlePurchasedCount", record.bundlePurchasedCount);
    visit("rubyshopPurchasedCount", record.rubyshopPurchasedCount);
    visit("consumablePurchasedCount", record.consumablePurchasedCount);
    visit("blackmarketPurchasedCount", record.blackmarketPurchasedCount);
    visit("dailyRewardGet", record.dailyRewardGet);
    visit("playRewardGet", record.playRewardGet);
    visit("tutorialComplete", record.tutorialComplete);
    visit("towerNextTierUnlock", record.towerNextTierUnlock);
    visit("facilityNextTierUnlock", record.facilityNextTierUnlock);
    visit("chemistryNextTierUnlock", record.chemistryNextTierUnlock);
    visit("achievementSuccess", record.achievementSuccess);
}

/// Calls `visit(name, array)` for the arrays of records, which are saved as XML.
void ForEachRecordArray(auto& record, auto visit)
{
    // The sweep over amounts does not reach into these records, so a new numeric field in one
    // needs its own check in record_repair.cpp.
    visit("currentArrowInfo", record.currentArrowInfo);
    visit("currentRuneInfo", record.currentRuneInfo);
    // A lab entry missing from a save keeps the value of the first run, as do the costumes below,
    // while arrows and runestones start out as empty slots.
    visit("labUpgradeDataInfo", record.labUpgradeDataInfo);
    visit("hatDataInfo", record.hatDataInfo);
    visit("bowDataInfo", record.bowDataInfo);
}

} // namespace qw
