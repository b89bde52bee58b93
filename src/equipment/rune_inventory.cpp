/*
 * Builds the runestone cards of the storage and puts them in order. ResetRunestoneSlot discards
 * the old cards and makes new ones from currentRuneInfo, with one list and one layout for each
 * runestone type. Sorting is a separate step that works on the cards and leaves the records alone.
 */
#include "core/data_manager.h"
#include "equipment/card_order.h"
#include "equipment/cards/rune_slot.h"
#include "equipment/team_equip/team_equip_manager.h"
#include "lobby/main_manager.h"
#include "platform/content/describe.h"
#include "platform/ui/button.h"

namespace qw {

void MainManager::DescribeRuneInventory(TypeInfo& type)
{
    QW_FIELDS(runeSlotPrefab);
    QW_STATE(currentBasicRuneSlot, currentUniqueRuneSlot, currentUltimateRuneSlot);
    QW_OPERATIONS(SortingCurrentRuneSlotWithoutChangingData);
}

void MainManager::ResetRunestoneSlot(SceneObject& basicLayout, SceneObject& uniqueLayout, SceneObject& ultimateLayout)
{
    // Both arrays are indexed by currentRuneType, so their order must stay basic, unique,
    // ultimate: a runestone of type 2 goes to ultimateLayout and currentUltimateRuneSlot.
    const std::array layouts{&basicLayout, &uniqueLayout, &ultimateLayout};
    const std::array lists{&currentBasicRuneSlot, &currentUniqueRuneSlot, &currentUltimateRuneSlot};
    for (RuneSlots* list : lists)
        DiscardAll(*list);

    const auto& runes = DataManager::Instance().currentRuneInfo;
    for (int dataIndex = 0; dataIndex < std::ssize(runes); ++dataIndex) {
        const CurrentRuneInfo& rune = runes[dataIndex];
        if (!rune.haveRune || rune.connectedArrowDataIndex >= 0)
            continue;
        auto& card = MakeCard<RuneSlot>(runeSlotPrefab, *layouts.at(rune.currentRuneType));
        card.Object().name = fmt::format("Rune{}", dataIndex);
        card.Show(dataIndex);
        // The listener keeps the record's index, so the cards must be rebuilt if records change
        // places.
        card.slotButton->onClick.SetListener(
            [this, dataIndex, &card] { teamEquipManager->ClickRunestoneSlotInStorage(dataIndex, card); });
        lists[rune.currentRuneType]->emplace_back(&card);
    }
}

void MainManager::SortingCurrentRuneSlotWithoutChangingData(bool storage)
{
    const auto arrange = [](RuneSlots& cards) {
        SortCards(cards, CompareRuneSlot);
        LayOutInOrder(cards);
    };
    if (storage) {
        for (RuneSlots* list : {&currentBasicRuneSlot, &currentUniqueRuneSlot, &currentUltimateRuneSlot})
            arrange(*list);
    } else {
        // The merged list is a copy of the entries: sorting it lays the three kinds out together
        // while each list keeps its own order.
        RuneSlots merged = EveryRuneSlot();
        arrange(merged);
    }
}

MainManager::RuneSlots MainManager::EveryRuneSlot() const
{
    RuneSlots cards;
    for (const RuneSlots* list : {&currentBasicRuneSlot, &currentUniqueRuneSlot, &currentUltimateRuneSlot})
        cards.insert(cards.end(), list->begin(), list->end());
    return cards;
}

int MainManager::CompareRuneSlot(const RuneSlot& c1, const RuneSlot& c2)
{
    // Pairs compare by their first member, so tier counts only between runestones of the same
    // type.
    return CompareCards(c1, c2, [](const RuneSlot& card) { return std::pair(card.runeType, card.runeTier); });
}

} // namespace qw
