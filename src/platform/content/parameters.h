#pragma once

#include "platform/content/markup.h"

namespace qw {

/// The named values that a template or a repeated row fills into its attributes.
struct Parameters {
    std::vector<Markup::Attribute> values;
    const Parameters* outer = nullptr;

    const std::string* Find(std::string_view name) const;

    /// Replaces each {name} by its value and each {arithmetic} by its result. Arithmetic has + - * / % and // (whole
    /// division) with brackets; {i + 1:3} pads to three digits.
    std::string Fill(std::string_view text) const;
};

} // namespace qw
