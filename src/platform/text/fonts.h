#pragma once

#include "platform/render/bitmap.h"
#include "platform/text/glyph.h"
#include "platform/text/marked_text.h"
#include "platform/text/text_style.h"

#include <memory>
#include <string_view>
#include <vector>

namespace qw {

/// One line of shaped text, with the start of its baseline at the origin. Lengths are in font sizes, so one shaping
/// serves every size.
struct ShapedLine {
    std::vector<PlacedGlyph> glyphs;
    float width = 0;
    int missingGlyphs = 0;
};

/// A glyph's coverage, in white.
struct GlyphImage {
    Bitmap bitmap;
    Vec2 topLeft{}; ///< From the glyph's origin, in pixels, y up.
};

/// The installed fonts: chooses among them, shapes text and paints glyphs. This is all that the game asks of Pango and
/// cairo. For the main thread only, once a warm-up has finished.
class Fonts {
    struct Token {
        explicit Token() = default;
    };

public:
    struct Wrapping {
        float width; ///< In font sizes; infinite for none.
        bool cutWords;
    };

    /// Waits for a warm-up that is under way.
    static Fonts& Instance();
    /// Made by `Instance` alone.
    explicit Fonts(Token);
    ~Fonts();

    /// Finds the fonts and reads their files on another thread, which takes a while. Call it once, early.
    static void WarmUpInBackground();

    /// `baseSize` is the size that the text's <size> tags are measured against.
    std::vector<ShapedLine> Shape(const MarkedText& text, Typeface face, float baseSize, Wrapping wrapping,
                                  std::string_view language);
    /// The glyph at a font size of `pixels`, grown by `spread` pixels all round.
    GlyphImage Paint(GlyphId glyph, float pixels, float spread);

private:
    struct Library;
    struct Shared;

    static Shared& TheShared();
    static Fonts& Unwarmed();

    std::unique_ptr<Library> library_;
};

} // namespace qw
