#pragma once

#include "platform/content/type_info.h"
#include "platform/store/stored_text.h"

#include <string>
#include <string_view>

// The saved form of a described record: a root element named for its type, an element for each field, and inside a
// list an element for each entry, named for the entry's type.

namespace qw {

namespace detail {
std::string WriteRecordXml(ValueRef record);
void ReadRecordXml(ValueRef record, std::string_view text);
} // namespace detail

template <class Record>
std::string ToXml(Record record)
{
    return detail::WriteRecordXml({&Record::StaticType(), &record});
}

/// `record` with every field set that the text names. A list takes the text's length, while a fixed array keeps its
/// own. Throws a StoredTextError if the text is not well formed, is of another type or holds a value that does not
/// parse.
template <class Record>
Record FromXml(std::string_view text, Record record = {})
{
    detail::ReadRecordXml({&Record::StaticType(), &record}, text);
    return record;
}

} // namespace qw
