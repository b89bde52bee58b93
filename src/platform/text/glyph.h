#pragma once

#include "platform/base/math.h"

#include <cstdint>
#include <optional>

namespace qw {

/// One shape of one font.
struct GlyphId {
    std::uint32_t font = 0; ///< Its place in the Fonts' list.
    std::uint32_t index = 0;

    bool operator==(const GlyphId&) const = default;
};

/// A glyph where the layout has put it.
struct PlacedGlyph {
    GlyphId id;
    Vec2 origin{}; ///< On the baseline, y up.
    float size = 0;
    bool bold = false;
    std::optional<Color> color;
};

} // namespace qw
