#pragma once

#include "core/records.h"
#include "platform/base/math.h"
#include "tables/perk_info.h"

namespace qw {

/// A perk as an arrow or a runestone holds it, joined with its row of the table.
struct HeldPerk {
    int type = PerkType::Basic;
    /// As it is stored, from 0.
    int level = 0;
    const PerkInfo* info = nullptr;

    std::string Title() const;
    Color TypeColor() const;
};

/// The slot of that type must be filled.
HeldPerk PerkOf(const Perk& perks, int type);
HeldPerk PerkOf(const CurrentRuneInfo& rune);

/// The runestone in a socket of an owned arrow; none if the socket is empty.
const CurrentRuneInfo* SocketedRune(int arrowDataIndex, int runeType);

} // namespace qw
