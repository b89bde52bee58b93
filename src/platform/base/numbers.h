#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace qw {

/// Cuts towards zero. Values beyond the range saturate and not-a-number gives 0.
constexpr int ToInt(double value)
{
    constexpr int kLowest = std::numeric_limits<int>::min();
    constexpr int kHighest = std::numeric_limits<int>::max();
    if (value != value)
        return 0;
    return value <= kLowest ? kLowest : value >= kHighest ? kHighest : static_cast<int>(value);
}

/// The sum, held to the range of an int. Every saved count grows through this, so that one which has reached the
/// top stays there.
constexpr int SaturatingSum(int value, int amount)
{
    return ToInt(static_cast<double>(value) + amount);
}
constexpr void AddSaturating(int& count, int amount = 1)
{
    count = SaturatingSum(count, amount);
}

// No number text follows the locale, and halves round away from zero.

/// A whole number: 2.5 gives "3".
std::string FormatWhole(double value);
/// Exactly `decimals` decimals: (1.5, 2) gives "1.50".
std::string FormatFixed(float value, int decimals);
/// At most `decimals` decimals: (1.5, 2) gives "1.5".
std::string FormatUpTo(float value, int decimals);

// The whole text must be a finite number that fits.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

} // namespace qw
