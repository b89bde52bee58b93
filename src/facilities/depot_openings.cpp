/*
 * Opens items from the depot's stock and hands out their contents. Single and batch openings share
 * OpenMultiItem: it checks for room, checks and reduces the stock, lets Unpack give the rewards,
 * plays the effect and refreshes the panel. Unpack separates arrow crates, rune crates and other
 * supplies; the two crate routes also save the game once their rewards are given.
 */
#include "core/data_manager.h"
#include "core/save_manager.h"
#include "core/sound_manager.h"
#include "facilities/depot_manager.h"
#include "facilities/loot.h"
#include "lobby/main_manager.h"
#include "platform/content/describe.h"
#include "platform/scene/random.h"
#include "platform/ui/image.h"
#include "tables/perk_info_manager.h"
#include "tables/translation.h"

namespace qw {
namespace {

// Relies on the crates having consecutive item numbers, as does the subtraction in Unpack.
bool IsArrowCrate(int itemID)
{
    return itemID >= Item::ArrowCrate0 && itemID <= Item::ArrowCrate3;
}

bool IsRuneCrate(int itemID)
{
    return itemID >= Item::RuneCrate0 && itemID <= Item::RuneCrate2;
}

} // namespace

void DepotManager::DescribeOpenings(TypeInfo& type)
{
    QW_FIELDS(openingEffect, openingImage);
    QW_OPERATIONS(OpenItem, OpenMultiItem, ReturnTierFromArrowCrate, ReturnTierFromRuneCrate);
}

void DepotManager::OpenItem(int itemID)
{
    OpenMultiItem(itemID, 1);
}

void DepotManager::OpenMultiItem(int itemID, int multiIndex)
{
    SoundManager::Instance().BoxOpenSound();
    // Leaves before the stock is touched; the item popup stays open beneath the alert.
    if (!CheckRoomFor(itemID, multiIndex))
        return;

    int* stock = FindStock(itemID);
    // A count of zero or less is refused; a negative one would pass the stock test and add items.
    // Random bags open singly, matching the popup's missing batch button.
    const bool allowed = multiIndex == 1 || (multiIndex > 1 && itemID != Item::RandomBag);
    if (stock && *stock >= multiIndex && allowed) {
        *stock -= multiIndex;
        // The stock is reduced before this call because the crate routes save inside it; the save
        // then holds both the spent crates and their rewards.
        Unpack(itemID, multiIndex);
        openingImage->sprite = mainManager->itemInfo[itemID].sprite;
        Replay(*openingEffect);
    }
    // Runs even if nothing was opened. The slots carry fixed counts, so they are rebuilt after the
    // stock has changed.
    InitDepotPanel();
    CloseCommonItemDepot();
    mainManager->ResetLobbyResourceText();
}

bool DepotManager::CheckRoomFor(int itemID, int count)
{
    const DataManager& data = DataManager::Instance();
    // Each crate holds one arrow. With 96 of 100 places taken, four crates fit and a batch of five
    // is refused whole.
    if (IsArrowCrate(itemID) && data.maxHaveArrowCount - data.currentHaveArrowCount < count) {
        mainManager->OpenCommonAlertPopup(Tr(GeneralText::ArrowsFullTitle), Tr(GeneralText::ArrowsFull));
        return false;
    }
    if (IsRuneCrate(itemID) && data.maxHaveRuneCount - data.currentHaveRuneCount < count) {
        mainManager->OpenCommonAlertPopup(Tr(GeneralText::RunesFullTitle), Tr(GeneralText::RunesFull));
        return false;
    }
    return true;
}

void DepotManager::Unpack(int itemID, int count)
{
    if (IsArrowCrate(itemID))
        return OpenArrowCrates(itemID - Item::ArrowCrate0, count);
    if (IsRuneCrate(itemID))
        return OpenRuneCrates(itemID - Item::RuneCrate0, count);
    for (const Loot::Goods& goods : Loot::DrawSupplies(itemID, count))
        mainManager->GetItemAndShow(goods.itemID, goods.amount);
}

void DepotManager::OpenArrowCrates(int crateIndex, int count)
{
    // The count is at least 1 here, which front below depends on; OpenMultiItem has ensured it.
    std::vector<int> arrowIDs(count);
    for (int& arrowID : arrowIDs) {
        arrowID = Loot::DrawArrow(crateIndex);
        mainManager->GetArrow(arrowID);
    }
    if (count == 1)
        mainManager->OpenGetNewArrowPopup(arrowIDs.front());
    else
        mainManager->OpenArrowItemOpenResultPopup(arrowIDs);
    SaveManager::Instance().SaveData();
}

// A crate's index is the type of the runestone in it.
void DepotManager::OpenRuneCrates(int crateIndex, int count)
{
    // Parentheses matter: a count of 3 and index 1 give 1, 1, 1, while braces would make a list of
    // the two numbers.
    std::vector<int> types(count, crateIndex), perkIDs(count), tiers(count);
    for (int i = 0; i < count; ++i) {
        // The crate does not influence the perk; it decides the type and the tier.
        perkIDs[i] = Random::Range(0, PerkInfoManager::instance->perkCategoryCount);
        tiers[i] = ReturnTierFromRuneCrate(crateIndex);
        mainManager->GetRune(types[i], perkIDs[i], tiers[i]);
    }
    // The three lists are parallel: position i in each describes the same rune.
    mainManager->OpenRuneItemOpenResultPopup(types, perkIDs, tiers);
    SaveManager::Instance().SaveData();
}

int DepotManager::ReturnTierFromArrowCrate(int crateIndex)
{
    // Rolls anew on each call, so equal crates can give different tiers.
    return Loot::ArrowCrateTier(crateIndex, Loot::Roll());
}

int DepotManager::ReturnTierFromRuneCrate(int crateIndex)
{
    return Loot::RuneCrateTier(crateIndex, Loot::Roll());
}

} // namespace qw
