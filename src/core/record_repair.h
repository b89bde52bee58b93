#pragma once

#include "core/player_record.h"
#include "platform/base/numbers.h"

// The game uses the ids, tiers, levels, counts and links of the record as indexes without looking, so whatever comes
// from a save passes through here first.

namespace qw {

/// Brings every value into range, packs the arrows and runestones in their order, rebuilds their counts and links, and
/// sees that the main archer has an arrow. A sound record stays as it is. Returns whether a value was out of range,
/// which means damage; gaps and stale links do not, as a quit in the middle of an upgrade leaves those.
bool RepairRecord(PlayerRecord& record, const PlayerRecord& firstRun);

/// Whether a repair would change nothing.
bool IsSound(const PlayerRecord& record);

} // namespace qw
