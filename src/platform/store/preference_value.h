#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>

namespace qw {

/// What one key of the preference store holds. Save files record the alternative's index, so the order is fixed.
using PreferenceValue = std::variant<int, float, bool, std::string>;

using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

} // namespace qw
