#pragma once

#include "core/player_record.h"
#include "platform/services/time_source.h"

#include <optional>
#include <string>
#include <vector>

// The forms in which a player record is saved. Both readers take the lengths of the arrays from `firstRun`. Where an
// arrow or runestone is missing they leave an empty slot, and where a lab or costume entry is, that of `firstRun`.
// What they return has not been checked: see record_repair.h.

namespace qw {

class PreferenceStore;

// The keyed form, which the game writes: one key for each scalar, array element and record.

bool HasKeyedForm(const PreferenceStore& store);
void WriteKeyedForm(const PlayerRecord& record, PreferenceStore& store);
/// Reads all that can be read, and adds a line to `problems` for each key that cannot.
PlayerRecord ReadKeyedForm(const PreferenceStore& store, const PlayerRecord& firstRun,
                           std::vector<std::string>& problems);

// The text form of older saves: the same values by position, each followed by "%".

std::string WriteTextForm(const PlayerRecord& record);
/// Throws a StoredTextError unless all of it parses.
PlayerRecord ReadTextForm(std::string_view text, const PlayerRecord& firstRun);

// The time stamp: a signed 64-bit number in decimal, whose low 62 bits count ticks since the year 1 and whose top two
// say which clock they were read from.

std::string WriteTimeStamp(UtcTime time);
/// None if the text does not parse or names no date.
std::optional<LocalTime> ReadTimeStamp(std::string_view text, const TimeSource& timeZone);

} // namespace qw
