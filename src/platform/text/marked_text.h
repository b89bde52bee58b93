#pragma once

#include "platform/base/math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qw {

/// A stretch of text that looks the same throughout. It begins where the one before it ends.
struct TextSpan {
    std::size_t end = 0; ///< In bytes of the plain text.
    std::optional<Color> color;
    std::optional<float> size;
    bool bold = false;
};

/// A text with its tags taken out.
struct MarkedText {
    std::string plain;
    std::vector<TextSpan> spans;

    static MarkedText Plain(std::string_view text);
    /// Reads <color=#rrggbb> (also #rgb, #rrggbbaa and the common names), <b> and <size=N>. Anything else stays as it
    /// is written, and so does the whole text when its tags do not pair up.
    static MarkedText Parse(std::string_view text);

    const TextSpan& SpanAt(std::size_t byte) const;
};

} // namespace qw
