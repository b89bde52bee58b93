#pragma once

// Helpers for the `Validate` of whoever holds a table.

#include "platform/base/content_error.h"

#include <fmt/format.h>

#include <algorithm>

namespace qw {

constexpr bool IsIndex(int index, int count)
{
    return index >= 0 && index < count;
}

bool AllAboveZero(const auto& numbers)
{
    return std::ranges::all_of(numbers, [](auto number) { return number > 0; });
}

/// Calls `check(row, index)` for each row, and adds the table's name and the index to the error that it throws.
void ValidateRows(std::string_view table, const auto& rows, const auto& check)
{
    for (int index = 0; index < std::ssize(rows); ++index) {
        try {
            check(rows[index], index);
        } catch (const ContentError& error) {
            throw ContentError(fmt::format("{}[{}]: {}", table, index, error.what()));
        }
    }
}

} // namespace qw
