#pragma once

#include <algorithm>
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

/// The most that a saved count may hold, and more is damage: play gathers nowhere near it.
constexpr int kHighestCount = 1'000'000'000;
/// The same for an amount of gold, rubies or another currency, which is a float: play gathers nowhere near it either,
/// and its nine digits still fit the narrowest label that shows one, the lobby's rubies, at full size.
constexpr float kHighestAmount = 100'000'000;
/// The most that a saved stage or level may hold: beyond any real one, and small enough to calculate with.
constexpr int kHighestStep = 1'000'000;

/// The sum, held to the range of an int and below `highest`. Every saved count grows through this, so that one which
/// has reached the top stays there, where a load finds it sound.
constexpr int SaturatingSum(int value, int amount, int highest = kHighestCount)
{
    return std::min(ToInt(static_cast<double>(value) + amount), highest);
}
constexpr void AddSaturating(int& count, int amount = 1, int highest = kHighestCount)
{
    count = SaturatingSum(count, amount, highest);
}
/// The same for an amount of a currency.
constexpr void AddSaturating(float& amount, float more)
{
    amount = std::min(amount + more, kHighestAmount);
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
