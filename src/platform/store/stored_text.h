#pragma once

#include <stdexcept>
#include <string_view>

namespace qw {

/// A saved text is not what its reader expects.
class StoredTextError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Saved values are read more leniently than authored ones: blanks around them, a plus sign, "INF", any letter case.
// Each throws a StoredTextError and leaves `value` alone if the text does not parse.

void ParseStored(std::string_view text, int& value);
void ParseStored(std::string_view text, long long& value);
void ParseStored(std::string_view text, float& value);
void ParseStored(std::string_view text, bool& value);

} // namespace qw
