/*
 * Finds the integer in the player record that counts a given item, by searching a table of runs of
 * consecutive item ids. A single counter is a run of length one, and an array covers as many ids
 * as it has elements, so its item ids must be consecutive and in the array's order.
 */
#include "lobby/item_counters.h"

#include "core/player_record.h"
#include "tables/item_info.h"

#include <span>

namespace qw {

int* FindItemCounter(PlayerRecord& data, int itemID)
{
    struct Run {
        int firstID;
        std::span<int> counters;
    };
    // The spans point into `data`, so the table is built for each call and the returned pointer is
    // good only as long as the record.
    const Run runs[] = {
        {Item::BlackCore, {&data.currentBlackcore, 1}},
        {Item::Battery, {&data.currentBattery, 1}},
        {Item::PlatinumBattery, {&data.currentPlatinumBattery, 1}},
        {Item::Ticket, {&data.currentNormalTicket, 1}},
        {Item::GoldTicket, {&data.currentGoldTicket, 1}},
        {Item::SlimeKey, {&data.currentSlimeKey, 1}},
        {Item::DungeonKey, {&data.currentDungeonKey, 1}},
        {Item::SkeletonKey, {&data.currentSkeletonKey, 1}},
        {Item::GoldOre, {&data.currentGoldOre, 1}},
        {Item::CrystalOre, {&data.currentCrystalOre, 1}},
        {Item::RandomBag, {&data.currentRandomBag, 1}},
        {Item::Slime0, data.slimeArrowExpItem},
        {Item::BasicBook, data.currentHavePerkBookCount},
        {Item::Scroll, {&data.currentHaveScrollCount, 1}},
        {Item::CreatureMaterial, data.currentHaveSkillMaterialCount},
        {Item::Fuser0, data.arrowEvolutionFuser},
        {Item::ArrowCrate0, data.arrowBox},
        {Item::RuneCrate0, data.runeBox},
    };
    // A run of five counters from id 40 takes ids 40 to 44, and id 42 gives its element 2. Runs
    // must not overlap, since the first match wins.
    for (const auto& [firstID, counters] : runs)
        if (itemID >= firstID && itemID < firstID + std::ssize(counters))
            return &counters[itemID - firstID];
    // Currencies and energy end here too; `GetItem` handles them in branches of its own.
    return nullptr;
}

} // namespace qw
