#pragma once

#include <cstddef>
#include <string_view>
#include <type_traits>

/// Declares, at namespace scope, an enumeration numbered from 0 whose values content may name.
#define QW_ENUM(Name, ...)                                                                                             \
    enum class Name { __VA_ARGS__ };                                                                                   \
    [[maybe_unused]] constexpr std::string_view EnumNames(Name)                                                        \
    {                                                                                                                  \
        return #__VA_ARGS__;                                                                                           \
    }                                                                                                                  \
    static_assert(true)

namespace qw {

/// An enumeration's value as an array index.
template <class Enum>
requires std::is_enum_v<Enum>
constexpr size_t Index(Enum value)
{
    return static_cast<size_t>(value);
}

} // namespace qw
