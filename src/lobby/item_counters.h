#pragma once

namespace qw {

struct PlayerRecord;

/// The record's count of an item that is kept in whole pieces; none for any other item.
int* FindItemCounter(PlayerRecord& data, int itemID);

} // namespace qw
