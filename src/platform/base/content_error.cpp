/*
 * Builds located errors and keeps the file names that they refer to.
 */
#include "platform/base/content_error.h"

#include <fmt/format.h>

#include <set>

namespace qw {

SourceLocation SourceLocation::At(std::string_view file, int line)
{
    // A set's nodes stay put as it grows and nothing is erased here, so views of its strings
    // remain valid.
    static std::set<std::string, std::less<>> files;
    auto known = files.find(file);
    if (known == files.end())
        known = files.emplace(file).first;
    return {*known, line};
}

// A line of 0 or less is left out of the message.
ContentError::ContentError(SourceLocation where, const std::string& message)
    : std::runtime_error(where.line > 0 ? fmt::format("{}:{}: {}", where.file, where.line, message)
                                        : fmt::format("{}: {}", where.file, message)),
      hasLocation_(true)
{
}

void ThrowExpected(std::string_view expectation)
{
    throw ContentError(fmt::format("expected {}", expectation));
}

} // namespace qw
