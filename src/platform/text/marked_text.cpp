/*
 * Splits marked-up text into plain bytes and a list of spans that say how each stretch looks.
 * Parse walks the text once with the current look and a stack of open tags, and closes a span at
 * each tag it accepts. ApplyTag and ParseTagColor decide whether an opening tag counts, and one
 * they refuse is copied as ordinary text. SpanAt finds the look for a byte of the plain text.
 */
#include "platform/text/marked_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

namespace qw {
namespace {

constexpr int kLargestSize = 500;

constexpr std::array<std::pair<std::string_view, std::string_view>, 12> kColorNames{{
    {"white", "#fff"},
    {"black", "#000"},
    {"grey", "#808080"},
    {"red", "#f00"},
    {"green", "#008000"},
    {"lime", "#0f0"},
    {"blue", "#00f"},
    {"yellow", "#ff0"},
    {"cyan", "#0ff"},
    {"magenta", "#f0f"},
    {"orange", "#ffa500"},
    {"purple", "#800080"},
}};

template <class Number>
std::optional<Number> ParseWhole(std::string_view text, int base)
{
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
    // The number must use up the whole text: "1g" in base 16 stops after the 1 and gives none.
    return error == std::errc{} && end == text.data() + text.size() ? std::optional{number} : std::nullopt;
}

std::optional<Color> ParseTagColor(std::string_view text)
{
    for (const auto& [name, code] : kColorNames)
        if (text == name)
            text = code;
    if (!text.starts_with('#'))
        return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 6 && text.size() != 8)
        return std::nullopt;

    const std::size_t digits = text.size() == 3 ? 1 : 2;
    // Alpha stays 1 unless eight digits are given.
    std::array<float, 4> channels{1, 1, 1, 1};
    for (std::size_t i = 0; i * digits < text.size(); ++i) {
        const auto value = ParseWhole<std::uint8_t>(text.substr(i * digits, digits), 16);
        if (!value)
            return std::nullopt;
        // One digit runs to 15 and two run to 255, so #f00 and #ff0000 both give a red of 1.
        channels[i] = *value / (digits == 1 ? 15.0f : 255.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

/// The look inside an opening tag, or none when it is not a tag of ours.
std::optional<TextSpan> ApplyTag(std::string_view tag, TextSpan look)
{
    constexpr std::string_view kColor = "color=";
    constexpr std::string_view kSize = "size=";
    if (tag == "b") {
        look.bold = true;
        return look;
    }
    if (tag.starts_with(kColor)) {
        look.color = ParseTagColor(tag.substr(kColor.size()));
        return look.color ? std::optional{look} : std::nullopt;
    }
    if (tag.starts_with(kSize)) {
        if (const auto size = ParseWhole<int>(tag.substr(kSize.size()), 10);
            size && *size > 0 && *size <= kLargestSize) {
            look.size = static_cast<float>(*size);
            return look;
        }
    }
    return std::nullopt;
}

} // namespace

MarkedText MarkedText::Plain(std::string_view text)
{
    return {std::string(text), {TextSpan{.end = text.size()}}};
}

MarkedText MarkedText::Parse(std::string_view text)
{
    struct OpenTag {
        std::string_view name;
        TextSpan outside;
    };

    MarkedText marked;
    std::vector<OpenTag> open;
    TextSpan look;
    const auto endSpan = [&] {
        look.end = marked.plain.size();
        marked.spans.push_back(look);
    };

    for (std::size_t at = 0; at < text.size(); ++at) {
        const std::size_t close = text[at] == '<' ? text.find('>', at) : std::string_view::npos;
        // A refused tag costs only its opening bracket, which is copied alone. The search starts
        // afresh at the next character, so a real tag right after a stray bracket is still found.
        const std::string_view tag = close == std::string_view::npos ? "" : text.substr(at + 1, close - at - 1);
        if (tag == "/b" || tag == "/color" || tag == "/size") {
            if (open.empty() || open.back().name != tag.substr(1))
                return Plain(text);
            endSpan();
            look = open.back().outside;
            open.pop_back();
            at = close;
        } else if (const auto inside = ApplyTag(tag, look)) {
            endSpan();
            open.push_back({tag.substr(0, tag.find('=')), look});
            look = *inside;
            at = close;
        } else {
            marked.plain += text[at];
        }
    }
    // The text after the last tag needs its span too, and even an empty text gets one here.
    endSpan();
    return open.empty() ? marked : Plain(text);
}

const TextSpan& MarkedText::SpanAt(std::size_t byte) const
{
    // An end is not part of its span: with ends at 0, 1 and 1, byte 0 belongs to the second. A
    // byte past the last end gets the last span, so there must be at least one.
    const auto span = std::ranges::upper_bound(spans, byte, {}, &TextSpan::end);
    return span == spans.end() ? spans.back() : *span;
}

} // namespace qw
