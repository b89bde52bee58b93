#pragma once

#include "platform/base/enum.h"
#include "platform/base/math.h"

namespace qw {

/// Label is Noto Sans Bold. Heading is League Spartan ExtraBold, with Label for the scripts that it lacks.
QW_ENUM(Typeface, Label, Heading);
QW_ENUM(TextAlign, Left, Center, Right);
QW_ENUM(VerticalAlign, Top, Middle, Bottom);

/// What decides where a text's glyphs go. Lengths are in the units of the text's box: interface pixels, as a rule.
struct TextStyle {
    Typeface face = Typeface::Label;
    float size = 32;
    /// A text too big for its box shrinks, though not below this. 0: it keeps its size.
    float minSize = 0;
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = true;
    /// Whether <color>, <b> and <size> are obeyed. Off for whatever the player types.
    bool rich = true;
    float lineSpacing = 1;

    bool operator==(const TextStyle&) const = default;
};

/// How a text is coloured. Changing it costs nothing. Lengths are shares of the font size, so they shrink with it.
struct TextPaint {
    /// The house outline for text over art, and the drop that headings add to it.
    static constexpr float kOutline = 0.12f;
    static constexpr float kDrop = 0.07f;

    /// A <color> tag replaces it, except for its alpha, which fades the whole text.
    Color color;
    float outline = 0;
    /// The outline is repeated this far below, as a shadow.
    float drop = 0;
    Color outlineColor = Color::FromBytes(0x3a, 0x1f, 0x26);
};

} // namespace qw
