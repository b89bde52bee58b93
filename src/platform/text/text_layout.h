#pragma once

#include "platform/text/glyph.h"
#include "platform/text/text_style.h"

#include <limits>
#include <optional>
#include <string_view>
#include <vector>

namespace qw {

class DrawList;

/// A side of a text's box that sets no limit.
inline constexpr float kUnbounded = std::numeric_limits<float>::infinity();

/// A text shaped, wrapped and fitted to a box, ready to be measured and drawn. Making one needs no screen. Keep it
/// until the text, the style, the box or the TextLanguage changes.
class TextLayout {
public:
    TextLayout() = default;
    TextLayout(std::string_view text, const TextStyle& style, Vec2 box = {kUnbounded, kUnbounded});

    /// The room that the text takes.
    Vec2 Size() const { return size_; }
    /// The font size after shrinking.
    float FittedSize() const { return fittedSize_; }
    int LineCount() const { return lineCount_; }
    /// Whether it is too big for its box even at its smallest, or a word had to be cut in two.
    bool Overflows() const { return overflows_; }
    /// How many characters no installed font can show.
    int MissingGlyphs() const { return missingGlyphs_; }

    /// Where it lies when aligned in `box`.
    Rect Place(Rect box) const;
    /// Draws it aligned in `box`, as sharp as the screen allows at any scale.
    void Draw(DrawList& list, const Affine& toWorld, Rect box, const TextPaint& paint) const;
    /// Where `Draw` would put ink, outline and shadow included, in the space of `box`; none for a text with no ink.
    /// `toPixels` is how many screen pixels one unit of that space takes.
    std::optional<Rect> Ink(Rect box, const TextPaint& paint, float toPixels) const;

private:
    std::vector<PlacedGlyph> glyphs_; ///< From the text's top-left corner.
    Vec2 size_{};
    Vec2 anchor_{};
    float fittedSize_ = 0;
    int lineCount_ = 0;
    int missingGlyphs_ = 0;
    bool overflows_ = false;
};

/// The language of all texts from now on, as a tag such as "ja" or "zh-TW". It chooses between fonts that draw the same
/// character differently.
void SetTextLanguage(std::string_view tag);
std::string_view TextLanguage();

} // namespace qw
