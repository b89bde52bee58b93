#pragma once

#include <deque>
#include <string_view>

/// Opens the body of a plain record whose fields content may author; a source file holds its QW_DESCRIBE_RECORD.
#define QW_RECORD(Name)                                                                                                \
    using Self = Name;                                                                                                 \
    static constexpr std::string_view kTypeName = #Name;                                                               \
    static const ::qw::TypeInfo& StaticType();                                                                         \
    static void Describe(::qw::TypeInfo& type);

namespace qw {

struct TypeInfo;

/// A list of flags that can be described, as std::vector<bool> cannot: its elements have no address.
using Flags = std::deque<bool>;

} // namespace qw
