#pragma once

// For rows of rewards that are each claimed once.

#include "core/record_indexes.h"
#include "tables/item_info.h"
#include "tables/validation.h"

namespace qw {

/// `kNone` if all are claimed.
int FirstUnclaimed(const auto& claimed)
{
    for (int index = 0; index < std::ssize(claimed); ++index)
        if (!claimed[index])
            return index;
    return kNone;
}

inline void ValidateReward(int itemID, int amount)
{
    Expect(IsIndex(itemID, Item::Count), "an item id of the catalogue");
    Expect(amount > 0, "an amount above 0");
}

} // namespace qw
