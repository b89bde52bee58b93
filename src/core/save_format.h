#pragma once

#include "core/player_record.h"
#include "platform/services/time_source.h"
#include "platform/store/preference_store.h"
#include "platform/store/record_xml.h"

#include <optional>
#include <string>
#include <vector>

// The forms in which a player record is saved. Both readers take the lengths of the arrays from `firstRun`. Where an
// arrow or runestone is missing they leave an empty slot, and where a lab or costume entry is, that of `firstRun`.
// What they return has not been checked: see record_repair.h.

namespace qw {

// The keyed form, which the game writes: one key for each scalar, array element and record.

bool HasKeyedForm(const PreferenceStore& store);
/// Whether the store holds any key of the keyed form, whole or not.
bool HoldsAnyOfKeyedForm(const PreferenceStore& store, const PlayerRecord& firstRun);
void WriteKeyedForm(const PlayerRecord& record, PreferenceStore& store);
/// Reads all that can be read, and adds a line to `problems` for each key that cannot, or that is missing. The
/// elements that an array has beyond the last one saved are not missing: the array has grown since the save.
PlayerRecord ReadKeyedForm(const PreferenceStore& store, const PlayerRecord& firstRun,
                           std::vector<std::string>& problems);

// The text form of older saves: the same values by position, each followed by "%".

std::string WriteTextForm(const PlayerRecord& record);
/// Throws a StoredTextError unless all of it parses.
PlayerRecord ReadTextForm(std::string_view text, const PlayerRecord& firstRun);

// One record of a list, in both forms as XML, and in the keyed form under the list's name and its index.

template <class Record>
std::string ReturnClassString(const Record& record)
{
    return ToXml(record);
}
/// `current` for an empty text, and otherwise `current` with every field set that the text names. Throws a
/// StoredTextError unless the text parses.
template <class Record>
Record LoadClassString(const Record& current, std::string_view text)
{
    return text.empty() ? current : FromXml(text, current);
}
std::string ClassKey(std::string_view fieldName, size_t index);
template <class Record>
void SaveClass(const Record& record, std::string_view fieldName, size_t index, PreferenceStore& store)
{
    store.SetString(ClassKey(fieldName, index), ReturnClassString(record));
}
/// As `LoadClassString`, with the text that the store holds, if any.
template <class Record>
Record LoadClass(const Record& current, std::string_view fieldName, size_t index, const PreferenceStore& store)
{
    const PreferenceValue* stored = store.Find(ClassKey(fieldName, index));
    if (stored && !std::holds_alternative<std::string>(*stored))
        throw StoredTextError("a value of another type");
    return LoadClassString(current, stored ? std::get<std::string>(*stored) : std::string_view());
}

// The time stamp: a signed 64-bit number in decimal, whose low 62 bits count ticks since the year 1 and whose top two
// say which clock they were read from.

std::string WriteTimeStamp(UtcTime time);
/// None if the text does not parse or names no date.
std::optional<LocalTime> ReadTimeStamp(std::string_view text, const TimeSource& timeZone);

} // namespace qw
