#pragma once

#include "platform/base/math.h"
#include "platform/scene/layer.h"

#include <string>
#include <string_view>

namespace qw {

struct Anchor;

/// How a value is written in content, in saves and in scripts. `Parse` throws a ContentError that says what it
/// expected. A type gets its form from QW_TEXT_FORM in its header and the two definitions in its source file.
template <class T>
struct TextForm;

/// `hasBlanks`: whether a value's text may hold blanks, so that a list of them needs commas.
#define QW_TEXT_FORM(Type, hasBlanks)                                                                                  \
    template <>                                                                                                        \
    struct TextForm<Type> {                                                                                            \
        static constexpr std::string_view kName = #Type;                                                               \
        static constexpr bool kHasBlanks = hasBlanks;                                                                  \
        static Type Parse(std::string_view text);                                                                      \
        static std::string Format(const Type& value);                                                                  \
    }

QW_TEXT_FORM(bool, false);
QW_TEXT_FORM(int, false);
QW_TEXT_FORM(float, false);
QW_TEXT_FORM(std::string, false);
QW_TEXT_FORM(Vec2, true);   // "x y", or one number for both
QW_TEXT_FORM(Color, false); // "#rrggbb" or "#rrggbbaa"
QW_TEXT_FORM(Anchor, true); // "top-left" and the like, "fill", or four numbers
QW_TEXT_FORM(Layer, false);
QW_TEXT_FORM(LayerMask, true);

namespace detail {
int ParseEnum(std::string_view names, std::string_view text);
std::string FormatEnum(std::string_view names, int value);
} // namespace detail

/// A QW_ENUM is written by name or by number.
template <class Enum>
requires requires(Enum value)
{
    EnumNames(value);
}
struct TextForm<Enum> {
    static constexpr std::string_view kName = "enumeration";
    static constexpr bool kHasBlanks = false;
    static Enum Parse(std::string_view text) { return static_cast<Enum>(detail::ParseEnum(EnumNames(Enum{}), text)); }
    static std::string Format(const Enum& value)
    {
        return detail::FormatEnum(EnumNames(value), static_cast<int>(value));
    }
};

template <class T>
concept HasTextForm = requires
{
    TextForm<T>::kName;
};

} // namespace qw
