/*
 * Builds a record for save tests by running one counter through its scalars, arrays and nested
 * collections. Runes and arrows are then written by index, so that their types, tiers and links
 * agree, and a repair pass ends the work.
 */
#pragma once

#include "core/player_record.h"
#include "core/record_repair.h"
#include "core/save_layout.h"

namespace qw {

/// A sound record with full collections, in which no two numbers are alike. Another `salt` changes every saved record.
inline PlayerRecord FullRecord(const PlayerRecord& firstRun, int salt = 0)
{
    PlayerRecord record = firstRun;
    int next = salt;
    // An int takes the counter itself and a float keeps the quarter: at 7 they get 7 and 7.25. A
    // bool is false at each third step.
    const auto fill = [&]<class T>(T& value) {
        ++next;
        value = std::is_same_v<T, bool> ? T(next % 3 != 0) : T(static_cast<float>(next) + 0.25f);
    };
    ForEachScalar(record, [&](std::string_view, auto& value) { fill(value); });
    ForEachArray(record, [&](std::string_view, auto& array) { std::ranges::for_each(array, fill); });
    for (auto& category : record.labUpgradeDataInfo)
        std::ranges::for_each(category.level, fill);
    for (auto* costumes : {&record.hatDataInfo, &record.bowDataInfo})
        for (auto& costume : *costumes)
            costume = {true, ++next};
    record.equippedHatIndex = 3;
    record.equippedBowIndex = 4;

    for (int i = 0; i < std::ssize(record.currentRuneInfo); ++i) {
        CurrentRuneInfo& rune = record.currentRuneInfo[i];
        // The same i % 3 picks the rune's type and its perk slot: rune 20 has type 2 and perkID[2]
        // = 4.
        rune = {true, i % 3, Perk::None(), i % 6, ++next / 7.0f, {i % 17, 3}, {0.1f, 1e-5f}};
        rune.currentPerk.perkID[i % 3] = i % 16;
    }
    for (int i = 0; i < std::ssize(record.currentArrowInfo); ++i) {
        CurrentArrowInfo& arrow = record.currentArrowInfo[i];
        arrow = {true,
                 i % 96,
                 i % 96 / 16,
                 i < 5 ? i : kNone,
                 {{1, 2, 3}, {3, 2, 1}},
                 {{4, 5, 6}, {3, 2, 1}},
                 {true, true, false},
                 i % 9,
                 ++next / 3.0f,
                 i % 10,
                 i % 9};
        // Rune i sits in slot i % 3, the slot of its own type.
        arrow.currentEquippedRuneIndexFromDataManager[i % 3] = i;
        arrow.locked = i < 5;
    }
    // Must come last, as the fills above pay no heed to rules between fields.
    RepairRecord(record, firstRun);
    return record;
}

} // namespace qw
