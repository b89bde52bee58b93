/*
 * Turns numbers into text and back without regard to the locale.
 */
#include "platform/base/numbers.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace qw {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text)
{
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Stopping early rejects "12px", and the finite check rejects "inf" and "nan", which
    // from_chars accepts for a float.
    if (error != std::errc{} || stop != end || !std::isfinite(static_cast<double>(value)))
        return std::nullopt;
    return value;
}

} // namespace

std::string FormatWhole(double value)
{
    return fmt::format("{:.0f}", std::round(value) + 0.0); // Adding 0 turns -0 into 0.
}

std::string FormatFixed(float value, int decimals)
{
    // Scaling in float makes 0.35f, which lies just below 0.35, the half that it was written as.
    const double scale = std::pow(10.0, decimals);
    // With 0.35f and 1 decimal: 3.5 rounds to 4, and 4 / 10 prints "0.4". Adding 0 keeps -0.01f
    // from printing "-0.0".
    return fmt::format("{:.{}f}", std::round(value * static_cast<float>(scale)) / scale + 0.0, decimals);
}

std::string FormatUpTo(float value, int decimals)
{
    std::string text = FormatFixed(value, decimals);
    // Without a point the zeros count: "100" must not become "1". With one, "1.50" becomes "1.5"
    // and "2.00" becomes "2." and then "2".
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.ends_with('.'))
            text.pop_back();
    }
    return text;
}

std::optional<int> ParseInt(std::string_view text)
{
    return Parse<int>(text);
}
std::optional<float> ParseFloat(std::string_view text)
{
    return Parse<float>(text);
}

} // namespace qw
