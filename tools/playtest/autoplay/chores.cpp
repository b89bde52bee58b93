/*
 * Takes whatever costs nothing by tapping through the lobby as a player would. CollectRewards goes
 * from the throne to the gifts, the wheel, the depot and the colony box, and skips those that
 * Hands::IsOpen still holds shut. The helpers read DataManager to see whether a touch is due and
 * act through Hands, then read it again, so the game's own counts end the loops. Recharge stands
 * apart, as batteries are left unopened until it is called.
 */
#include "playtest/autoplay/chores.h"

#include "core/data_manager.h"
#include "facilities/depot_manager.h"
#include "facilities/throne_manager.h"
#include "lobby/item_counters.h"
#include "lobby/play_reward_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "playtest/autoplay/hands.h"

#include <fmt/format.h>

namespace qw {
namespace {

using enum Hands::Screen;

/// The colony box is worth the walk once any compartment is this full.
constexpr float kWorthEmptying = 0.2f;

int Stock(int itemID)
{
    return *FindItemCounter(DataManager::Instance(), itemID);
}

void Unpack(Hands& hands, int itemID)
{
    hands.Visit(Depot);
    hands.Tap(fmt::format("DepotItem{}", itemID));
    hands.Tap("OpenOneButton");
}

void UnpackEverything(Hands& hands)
{
    const DataManager& data = DataManager::Instance();
    for (const int itemID : {Item::RandomBag, Item::GoldTicket, Item::GoldOre, Item::CrystalOre})
        while (Stock(itemID) > 0)
            Unpack(hands, itemID);
    // Crates are opened one at a time and while there is room: with 99 arrows of at most 100 one
    // more is opened, and at 100 the rest stay shut.
    for (int itemID = Item::ArrowCrate0; itemID <= Item::ArrowCrate3; ++itemID)
        while (Stock(itemID) > 0 && data.currentHaveArrowCount < data.maxHaveArrowCount)
            Unpack(hands, itemID);
    for (int itemID = Item::RuneCrate0; itemID <= Item::RuneCrate2; ++itemID)
        while (Stock(itemID) > 0 && data.currentHaveRuneCount < data.maxHaveRuneCount)
            Unpack(hands, itemID);
}

void EmptyColonyBox(Hands& hands)
{
    const auto& depot = FindComponent<DepotManager>();
    for (int resource = 0; resource < DepotResource::Count; ++resource) {
        // Read anew for each resource, so a compartment that an earlier claim emptied causes no
        // second walk. If it holds 500, more than 0.2 * 500 = 100 sets the player off.
        if (DataManager::Instance().colonyDepotSumOfResource[resource] >
            kWorthEmptying * depot.ReturnMaxOfColonyResourceInBox(resource)) {
            hands.Visit(Depot);
            hands.Tap("ColonyBox");
            hands.Tap("ColonyClaimButton");
            // Leaving makes the next Visit(Depot) go through the door again instead of returning
            // at once.
            hands.Visit(Lobby);
        }
    }
}

// A list's first quest counts the others, so it comes last.
void ClaimQuests(Hands& hands, ThroneManager::Period period, std::span<const ThroneManager::QuestRewardInfo> quests,
                 std::span<const ThroneManager::QuestSlotRef> rows, std::span<const int> done,
                 std::span<const bool> claimed)
{
    // Counts from the last index to 0, and does nothing for an empty list. The spans are views of
    // the live record, so the first quest sees the claims made just before it.
    for (size_t quest = quests.size(); quest-- > 0;) {
        if (claimed[quest] || done[quest] < quests[quest].needCondition)
            continue;
        hands.Visit(Throne);
        hands.Tap(FindComponent<ThroneManager>().topButtonImage[period + 1]->Object());
        hands.Tap(rows[quest].getButton->Object());
    }
}

void AttendThrone(Hands& hands)
{
    const DataManager& data = DataManager::Instance();
    const auto& throne = FindComponent<ThroneManager>();
    if (!data.getThroneReward) {
        hands.Visit(Throne);
        hands.Tap("ThroneTab");
        hands.Tap("ThroneRewardButton");
    }
    ClaimQuests(hands, ThroneManager::Daily, throne.dailyRewardInfo, throne.dailyQuestSlotRef,
                data.dailyQuestSolvedCondition, data.getDailyQuestReward);
    ClaimQuests(hands, ThroneManager::Weekly, throne.weeklyRewardInfo, throne.weeklyQuestSlotRef,
                data.weeklyQuestSolvedCondition, data.getWeeklyQuestReward);
    ClaimQuests(hands, ThroneManager::Monthly, throne.monthlyRewardInfo, throne.monthlyQuestSlotRef,
                data.monthlyQuestSolvedCondition, data.getMonthlyQuestReward);
}

void OpenGifts(Hands& hands)
{
    const DataManager& data = DataManager::Instance();
    const auto& gifts = FindComponent<PlayRewardManager>();
    for (size_t gift = 0; gift < gifts.playRewardGiftInfo.size(); ++gift) {
        // A gift that is not ready does not hold up later ones, since each has its own time.
        if (!data.playRewardGet[gift] && data.playRewardPlayTime >= gifts.playRewardGiftInfo[gift].leftTime) {
            hands.Visit(Gifts);
            hands.Tap(fmt::format("Gift{}/Box", gift));
        }
    }
}

} // namespace

void CollectRewards(Hands& hands)
{
    if (Hands::IsOpen(Throne))
        AttendThrone(hands);
    if (Hands::IsOpen(Gifts))
        OpenGifts(hands);
    while (Hands::IsOpen(Wheel) && DataManager::Instance().currentNormalTicket > 0) {
        hands.Visit(Wheel);
        hands.Tap("TicketSpinButton");
    }
    // Comes after the throne, gifts and wheel, so crates that they may bring are opened in the
    // same round.
    if (Hands::IsOpen(Depot))
        UnpackEverything(hands);
    if (Hands::IsOpen(Map))
        EmptyColonyBox(hands);
}

bool Recharge(Hands& hands)
{
    // The plain battery goes first, and one call opens one at most.
    for (const int battery : {Item::Battery, Item::PlatinumBattery}) {
        if (Hands::IsOpen(Depot) && Stock(battery) > 0) {
            Unpack(hands, battery);
            return true;
        }
    }
    return false;
}

} // namespace qw
