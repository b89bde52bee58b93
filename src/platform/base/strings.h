#pragma once

#include <string_view>
#include <vector>

namespace qw {

inline constexpr std::string_view kBlanks = " \t\r\n";

std::string_view Trim(std::string_view text);

/// The trimmed, non-empty pieces between any of the `separators`.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators = kBlanks);

/// Whether `text` fits `pattern`, in which * stands for any run of characters.
bool MatchesPattern(std::string_view text, std::string_view pattern);

} // namespace qw
