/*
 * Parses saved text into numbers and truth values, accepting only a text that is used up whole.
 * The number overloads share ParseNumber and differ in the type and the wording of the error.
 */
#include "platform/store/stored_text.h"

#include "platform/base/strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>

namespace qw {
namespace {

template <class Number>
void ParseNumber(std::string_view text, Number& value, std::string_view expected)
{
    text = Trim(text);
    // from_chars takes no plus sign, so "+5" is cut to "5". "+-5" keeps its plus and fails, where
    // cutting it would yield -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number parsed{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, parsed);
    // Catches overflow as well as leftovers: "3.5" read as an int stops at the point.
    if (error != std::errc{} || stop != end)
        throw StoredTextError(fmt::format("expected {}", expected));
    value = parsed;
}

} // namespace

void ParseStored(std::string_view text, int& value)
{
    ParseNumber(text, value, "a whole number");
}
void ParseStored(std::string_view text, long long& value)
{
    ParseNumber(text, value, "a whole number");
}
void ParseStored(std::string_view text, float& value)
{
    ParseNumber(text, value, "a number");
}

void ParseStored(std::string_view text, bool& value)
{
    const auto is = [word = Trim(text)](std::string_view lower) {
        // The unsigned parameter keeps bytes above 127 from reaching tolower as negative numbers.
        return std::ranges::equal(word, lower, {}, [](unsigned char letter) { return std::tolower(letter); });
    };
    if (!is("true") && !is("false"))
        throw StoredTextError("expected true or false");
    value = is("true");
}

} // namespace qw
