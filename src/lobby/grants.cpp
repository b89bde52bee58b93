/*
 * Books rewards and payments in the player record. `GetItem` sends an item id to a currency, a
 * whole-number counter, energy or a battle buff, and then redraws the header and the start button.
 * Additions to the record saturate, while payments are plain subtractions that can take a balance
 * below zero. Arrows and runestones go to the collections of their own managers, with no redraw
 * here.
 */
#include "battle/game_manager.h"
#include "core/data_manager.h"
#include "facilities/throne_manager.h"
#include "lobby/item_counters.h"
#include "lobby/main_manager.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/content/describe.h"
#include "tables/arrow_info_manager.h"
#include "tables/runestone_info_manager.h"

namespace qw {

namespace {

/// The record's balance of a currency; none for any other item.
float* FindWallet(PlayerRecord& data, int itemID)
{
    // The pointer leads into the record, so the caller changes the balance in place. Energy is
    // missing here although it is a float, because `GetItem` adds only whole points of it.
    switch (itemID) {
    case Item::Gold: return &data.currentGold;
    case Item::Crystal: return &data.currentCrystal;
    case Item::ThroneExp: return &data.accumulatedThroneExp;
    case Item::Ruby: return &data.currentRuby;
    case Item::Diamond: return &data.currentDiamond;
    default: return nullptr;
    }
}

} // namespace

void MainManager::DescribeGrants(TypeInfo& type)
{
    QW_FIELDS(itemInfo);
    QW_OPERATIONS(GetItem, GetArrow, GetRune, PayRuby, UseEnergy, CalculateMaxEnergy);
}

void MainManager::GetItem(int itemID, float amount)
{
    DataManager& data = DataManager::Instance();
    // Wallets take `amount` with its fraction and the other kinds take `whole`: 2.7 adds 2.7 to
    // gold, but 2 to a counter or to energy.
    const int whole = ToInt(amount);
    // The first kind that matches takes the item. An id that matches none changes nothing, yet the
    // texts are still redrawn.
    if (float* wallet = FindWallet(data, itemID)) {
        AddSaturating(*wallet, amount);
    } else if (int* counter = FindItemCounter(data, itemID)) {
        AddSaturating(*counter, whole);
    } else if (itemID == Item::Energy) {
        AddSaturating(data.currentEnergy, static_cast<float>(whole));
        Log::Diagnostic("get Energy");
    } else if (itemID >= Item::ToothPotion && itemID <= Item::BrainPotion) {
        // The potion ids follow one another, so the difference is an index from 0: the id right
        // after `ToothPotion` passes 1.
        gameManager->GetBuffPotion(itemID - Item::ToothPotion, whole);
    } else if (itemID == Item::ExpChip) {
        gameManager->GetBuffExpchip(whole);
    }

    // Both redraws must come after the addition, or they would show the old balance.
    if (itemID == Item::ThroneExp)
        throneManager->ResetTextRelatedWithThroneLevelup();
    ResetLobbyText();
}

void MainManager::GetItemAndShow(int itemID, int amount)
{
    GetItem(itemID, static_cast<float>(amount));
    OpenCommonItemOpenResultPopup(itemID, amount);
}

bool MainManager::GetArrow(int arrowID)
{
    // The result is kept for the caller only. The daily and weekly quest counts rise whether or
    // not the arrow found room.
    const bool added = ArrowInfoManager::instance->AddNewArrow(arrowID, 0, 0, 0, 0);
    DataManager& data = DataManager::Instance();
    AddSaturating(data.dailyQuestSolvedCondition[DailyQuest::ArrowsObtained]);
    AddSaturating(data.weeklyQuestSolvedCondition[WeeklyQuest::ArrowsObtained]);
    return added;
}

bool MainManager::GetRune(int runeType, int runePerkID, int runeTier)
{
    return RunestoneInfoManager::instance->AddNewRunestone(runeType, runePerkID, runeTier);
}

void MainManager::PayRuby(int rubyPrice)
{
    DataManager& data = DataManager::Instance();
    data.currentRuby -= rubyPrice;
    // The special amount is crystal for each ruby paid: at 2, a price of 50 gives back 100
    // crystal.
    if (gameManager->special_recycleRubyToCrystalAmount > 0)
        AddSaturating(data.currentCrystal, gameManager->special_recycleRubyToCrystalAmount * rubyPrice);
}

void MainManager::UseEnergy(int energyAmount)
{
    DataManager& data = DataManager::Instance();
    data.currentEnergy -= energyAmount;
    AddSaturating(data.dailyQuestSolvedCondition[DailyQuest::EnergySpent], energyAmount);
    // Unlike `PayRuby`, this redraws the header itself, so the caller need not.
    ResetLobbyResourceText();
}

float MainManager::CalculateMaxEnergy() const
{
    const int level = throneManager->ReturnThroneLevel(DataManager::Instance().accumulatedThroneExp);
    // The level serves directly as the row, so the table needs a row for each level that
    // `ReturnThroneLevel` can give.
    return throneManager->throneRewardInfo[level].maxEnergy;
}

} // namespace qw
