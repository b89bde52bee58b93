/*
 * Converts values to and from the text that content uses, with a Parse and a Format for each type.
 * The compound forms split their text into words and leave each number to the float form, so a bad
 * number is reported by itself. Text that does not fit ends in Refuse, which throws with a
 * description of what was expected.
 */
#include "platform/content/text_form.h"

#include "platform/base/content_error.h"
#include "platform/base/numbers.h"
#include "platform/base/strings.h"
#include "platform/scene/scene_object.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace qw {
namespace {

// Does not return, which is why callers may use their optional value right after the test.
[[noreturn]] void Refuse(std::string_view expected, std::string_view text)
{
    throw ContentError(fmt::format("expected {}, not \"{}\"", expected, text));
}

struct NamedAnchor {
    std::string_view name;
    Anchor anchor;
};

// Each anchor is a lower left and an upper right corner, as fractions with y pointing up. The two
// are equal for a point and differ along the axes that are filled.
const NamedAnchor kAnchors[] = {
    {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}},       {"left", {{0.0f, 0.5f}, {0.0f, 0.5f}}},
    {"right", {{1.0f, 0.5f}, {1.0f, 0.5f}}},        {"top", {{0.5f, 1.0f}, {0.5f, 1.0f}}},
    {"bottom", {{0.5f, 0.0f}, {0.5f, 0.0f}}},       {"top-left", {{0.0f, 1.0f}, {0.0f, 1.0f}}},
    {"top-right", {{1.0f, 1.0f}, {1.0f, 1.0f}}},    {"bottom-left", {{0.0f, 0.0f}, {0.0f, 0.0f}}},
    {"bottom-right", {{1.0f, 0.0f}, {1.0f, 0.0f}}}, {"fill", {{0.0f, 0.0f}, {1.0f, 1.0f}}},
    {"fill-x", {{0.0f, 0.5f}, {1.0f, 0.5f}}},       {"fill-y", {{0.5f, 0.0f}, {0.5f, 1.0f}}},
    {"fill-top", {{0.0f, 1.0f}, {1.0f, 1.0f}}},     {"fill-bottom", {{0.0f, 0.0f}, {1.0f, 0.0f}}},
};

} // namespace

bool TextForm<bool>::Parse(std::string_view text)
{
    if (text != "true" && text != "false")
        Refuse("true or false", text);
    return text == "true";
}

std::string TextForm<bool>::Format(const bool& value)
{
    return value ? "true" : "false";
}

int TextForm<int>::Parse(std::string_view text)
{
    const std::optional<int> value = ParseInt(text);
    if (!value)
        Refuse("a whole number", text);
    return *value;
}

std::string TextForm<int>::Format(const int& value)
{
    return std::to_string(value);
}

float TextForm<float>::Parse(std::string_view text)
{
    const std::optional<float> value = ParseFloat(text);
    if (!value)
        Refuse("a number", text);
    return *value;
}

std::string TextForm<float>::Format(const float& value)
{
    return fmt::format("{}", value);
}

std::string TextForm<std::string>::Parse(std::string_view text)
{
    return std::string(text);
}
std::string TextForm<std::string>::Format(const std::string& value)
{
    return value;
}

Vec2 TextForm<Vec2>::Parse(std::string_view text)
{
    const auto words = Split(text);
    if (words.empty() || words.size() > 2)
        Refuse("one or two numbers", text);
    // With a single word, front and back are the same one, so "2" gives (2, 2).
    return {TextForm<float>::Parse(words.front()), TextForm<float>::Parse(words.back())};
}

std::string TextForm<Vec2>::Format(const Vec2& value)
{
    return fmt::format("{} {}", value.x, value.y);
}

Color TextForm<Color>::Parse(std::string_view text)
{
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // The length is tested first, so that text[0] exists and the digits fit into 32 bits.
    // from_chars stops at the first character that is not a hexadecimal digit, so it reaches the
    // end only if all of them are.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
        std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        Refuse("#rrggbb or #rrggbbaa", text);
    // Without an alpha the colour is opaque: "#ff8000" becomes 0xff8000ff, from which the bytes
    // are then taken from the top down.
    if (text.size() == 7)
        bits = bits << 8 | 0xff;
    const auto byte = [bits](int shift) { return static_cast<int>(bits >> shift & 0xff); };
    return Color::FromBytes(byte(24), byte(16), byte(8), byte(0));
}

std::string TextForm<Color>::Format(const Color& value)
{
    // Clamping keeps each channel to two digits. A channel of 0.5 becomes 127.5 + 0.5 = 128,
    // written as 80.
    const auto byte = [](float channel) { return ToInt(Clamp01(channel) * 255.0f + 0.5f); };
    const std::string rgb = fmt::format("#{:02x}{:02x}{:02x}", byte(value.r), byte(value.g), byte(value.b));
    return byte(value.a) == 255 ? rgb : fmt::format("{}{:02x}", rgb, byte(value.a));
}

Anchor TextForm<Anchor>::Parse(std::string_view text)
{
    // Names are tried before numbers. Format writes only numbers, so "fill" comes back as "0 0 1
    // 1", which parses to the same anchor.
    if (const auto* named = std::ranges::find(kAnchors, text, &NamedAnchor::name); named != std::end(kAnchors))
        return named->anchor;
    const auto words = Split(text);
    if (words.size() != 4)
        Refuse("an anchor such as top-left or fill, or four numbers", text);
    const auto number = [&](int index) { return TextForm<float>::Parse(words[index]); };
    return {{number(0), number(1)}, {number(2), number(3)}};
}

std::string TextForm<Anchor>::Format(const Anchor& value)
{
    return fmt::format("{} {} {} {}", value.min.x, value.min.y, value.max.x, value.max.y);
}

Layer TextForm<Layer>::Parse(std::string_view text)
{
    return Layer::Named(text);
}
std::string TextForm<Layer>::Format(const Layer& value)
{
    return std::string(value.Name());
}

LayerMask TextForm<LayerMask>::Parse(std::string_view text)
{
    return LayerMask::Of(text);
}
std::string TextForm<LayerMask>::Format(const LayerMask& value)
{
    // Written in binary with its prefix: bits of 5 give "0b101".
    return fmt::format("{:#b}", value.bits);
}

int detail::ParseEnum(std::string_view names, std::string_view text)
{
    const auto list = Split(names, ",");
    // An unknown name gets the index just past the list, which the range check then refuses. With
    // the names "Idle,Run", both "Run" and "1" give 1, while "Walk" gives 2 and throws. The index
    // is used as the enumerator's value, so the names must be in the order of values that count up
    // from 0.
    const int index = ParseInt(text).value_or(static_cast<int>(std::ranges::find(list, text) - list.begin()));
    if (index < 0 || index >= std::ssize(list))
        Refuse(fmt::format("one of {}", names), text);
    return index;
}

std::string detail::FormatEnum(std::string_view names, int value)
{
    const auto list = Split(names, ",");
    // A value that has no name is written as its number.
    return value >= 0 && value < std::ssize(list) ? std::string(list[value]) : std::to_string(value);
}

} // namespace qw
