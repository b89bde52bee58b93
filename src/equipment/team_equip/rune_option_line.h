#pragma once

#include "core/records.h"

namespace qw {

/// One of a runestone's stat options in words, such as "Attack Speed" and "4.5%". Both are empty if it has none there.
struct RuneOptionLine {
    RuneOptionLine(const CurrentRuneInfo& rune, int line);

    std::string title;
    std::string amount;
};

/// A stat of a runestone, to a tenth.
std::string FormatRuneStat(float amount);

} // namespace qw
