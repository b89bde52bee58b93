#pragma once

#include "platform/base/content_error.h"

#include <string>
#include <string_view>
#include <vector>

namespace qw {

/// An element of an authored XML file, which remembers where it stands.
struct Markup {
    struct Attribute {
        std::string name, value;
    };

    std::string tag;
    std::vector<Attribute> attributes;
    std::vector<Markup> children;
    SourceLocation where;

    /// The root element of a text, or of an asset file.
    static Markup Parse(std::string_view text, std::string_view fileName);
    static Markup Read(std::string_view assetName);

    const std::string* Find(std::string_view name) const;
    /// As `Find`, but a missing one is a ContentError.
    const std::string& Require(std::string_view name) const;
    [[noreturn]] void Fail(const std::string& message) const { throw ContentError(where, message); }
};

} // namespace qw
