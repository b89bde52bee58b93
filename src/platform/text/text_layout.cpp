/*
 * Turns a text and a style into placed glyphs, and later draws or measures them. The constructor
 * does the costly part: FitToBox shapes the text into Blocks measured in font sizes and looks for
 * a font size that fits, and the result is then scaled to the units of the box. Draw and Ink only
 * align that result and fetch cutouts through PlaceCutout, so they agree on where the ink lies.
 * The language is shared and read while shaping, so changing it leaves finished layouts as they
 * are.
 */
#include "platform/text/text_layout.h"

#include "platform/render/draw_list.h"
#include "platform/text/fonts.h"
#include "platform/text/glyph_atlas.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace qw {
namespace {

// Lines are spaced by their font size alone, whichever fonts they fall back on, so that a label takes the same room in
// every language. Capitals and digits sit in the middle of that room. All in font sizes.
constexpr float kAscent = 0.92f;
constexpr float kDescent = 0.22f;
constexpr float kLeading = 0.12f;
/// Thai stacks marks above and below its letters.
constexpr float kThaiLeading = 0.26f;
constexpr float kBoldSpread = 0.015f;
/// So that a box made to a text's measure holds that text.
constexpr float kFitTolerance = 0.05f;
constexpr std::string_view kNumberCharacters = "0123456789.,:/+-%!x ";

std::string& Language()
{
    static std::string language = "en";
    return language;
}

/// Numbers change every frame and need no shaping: they are strung together from characters shaped once.
std::optional<ShapedLine> ShapeNumber(std::string_view text, Typeface face)
{
    if (text.find_first_not_of(kNumberCharacters) != std::string_view::npos)
        return std::nullopt;
    static std::map<std::pair<Typeface, char>, ShapedLine> characters;
    ShapedLine line;
    for (const char character : text) {
        const auto [known, isNew] = characters.try_emplace({face, character});
        // Shaped at size 1 and with a fixed language, a character stays valid for any style and
        // after SetTextLanguage.
        if (isNew)
            known->second =
                Fonts::Instance().Shape(MarkedText::Plain({&character, 1}), face, 1, {kUnbounded, false}, "en").front();
        for (PlacedGlyph glyph : known->second.glyphs) {
            glyph.origin.x += line.width;
            line.glyphs.push_back(glyph);
        }
        line.width += known->second.width;
    }
    return line;
}

/// Lines stacked below one another, in font sizes.
struct Block {
    std::vector<ShapedLine> lines;
    std::vector<float> baselines; ///< Below the top.
    Vec2 size{};

    Block(std::vector<ShapedLine> shaped, float lineSpacing) : lines(std::move(shaped))
    {
        const float leading = Language().starts_with("th") ? kThaiLeading : kLeading;
        for (const ShapedLine& line : lines) {
            // An empty line has no glyphs to take the largest of, so it counts as one font size
            // high.
            const float tallest = line.glyphs.empty() ? 1 : std::ranges::max(line.glyphs, {}, &PlacedGlyph::size).size;
            const float baseline = size.y + (kAscent + (baselines.empty() ? 0 : leading)) * tallest;
            // With two lines of size 1 the baselines lie at 0.92 and 0.92 + 0.22 + 0.12 + 0.92 =
            // 2.18. A lineSpacing of 0.5 brings the second up to 1.55, while the first stays where
            // it is.
            baselines.push_back(baselines.empty() ? baseline : std::lerp(baselines.back(), baseline, lineSpacing));
            size = {std::max(size.x, line.width), baselines.back() + kDescent * tallest};
        }
    }

    bool Fits(Vec2 box, float fontSize) const
    {
        return size.x * fontSize <= box.x + kFitTolerance && size.y * fontSize <= box.y + kFitTolerance;
    }
};

struct Fit {
    Block block;
    float fontSize;
    bool overflows;
};

Fit FitToBox(std::string_view text, const TextStyle& style, Vec2 box)
{
    const MarkedText marked = style.rich ? MarkedText::Parse(text) : MarkedText::Plain(text);
    const auto shape = [&](Fonts::Wrapping wrapping) {
        return Block(Fonts::Instance().Shape(marked, style.face, style.size, wrapping, Language()), style.lineSpacing);
    };
    const auto number = ShapeNumber(text, style.face);
    // Measures are in font sizes, so this one block serves every font size at which the text need
    // not wrap.
    const Block unwrapped = number ? Block({*number}, 1) : shape({kUnbounded, false});
    const auto blockAt = [&](float fontSize, bool cutWords) {
        // The room grows as the font shrinks: 320 units hold about 10 font sizes at 32 and 16 at
        // 20. That is why wrapped text is shaped again for each size tried.
        const float width = (box.x + kFitTolerance) / fontSize;
        return style.wrap && !number && unwrapped.size.x > width ? shape({width, cutWords}) : unwrapped;
    };

    Block largest = blockAt(style.size, false);
    if (largest.Fits(box, style.size))
        return {std::move(largest), style.size, false};

    const float smallest = style.minSize > 0 ? std::min(style.minSize, style.size) : style.size;
    Fit best{blockAt(smallest, false), smallest, false};
    // Words are cut only as a last resort, and the text then counts as overflowing even if the cut
    // version fits.
    if (!best.block.Fits(box, smallest))
        return {blockAt(smallest, true), smallest, true};
    // What is in best has fitted and tooBig has not, and each round narrows the gap by whole
    // steps. Between 20 and 32 the first try is 26, then 29 if that fits or 23 if it does not,
    // until they are at most 1 apart.
    for (float tooBig = style.size; tooBig - best.fontSize > 1;) {
        const float middle = best.fontSize + std::ceil((tooBig - best.fontSize - 1) / 2);
        if (Block block = blockAt(middle, false); block.Fits(box, middle))
            best = {std::move(block), middle, false};
        else
            tooBig = middle;
    }
    return best;
}

/// 0, 0.5 or 1 for the first, middle and last of three alignments.
float Share(auto alignment)
{
    return static_cast<float>(alignment) / 2;
}

/// A glyph's cutout, grown by `spread` and lowered by `drop` font sizes, with where it lies below `topLeft`.
struct PlacedCutout {
    GlyphAtlas::Cutout cutout;
    Rect area;
};

PlacedCutout PlaceCutout(const PlacedGlyph& glyph, Vec2 topLeft, float spread, float drop, float toPixels)
{
    const auto cutout = GlyphAtlas::Instance().Find(glyph.id, GlyphAtlas::ResolutionFor(glyph.size * toPixels),
                                                    spread + (glyph.bold ? kBoldSpread : 0));
    const Vec2 origin = topLeft + glyph.origin - Vec2{0, drop * glyph.size};
    return {cutout, {origin + cutout.area.min * glyph.size, origin + cutout.area.max * glyph.size}};
}

} // namespace

// The y axis runs up, so the vertical share is turned round: Top gives 1 and Bottom gives 0.
TextLayout::TextLayout(std::string_view text, const TextStyle& style, Vec2 box)
    : anchor_(Share(style.align), 1 - Share(style.verticalAlign)), fittedSize_(style.size)
{
    // Put this way, the test also turns away a size that is not a number. Such a layout has no
    // lines and no extent, but reports the style's size as fitted.
    if (text.empty() || !(style.size > 0))
        return;
    const auto [block, fontSize, overflows] = FitToBox(text, style, box);
    size_ = block.size * fontSize;
    fittedSize_ = fontSize;
    lineCount_ = static_cast<int>(block.lines.size());
    overflows_ = overflows;
    for (std::size_t i = 0; i < block.lines.size(); ++i) {
        const ShapedLine& line = block.lines[i];
        const Vec2 start{(block.size.x - line.width) * anchor_.x, -block.baselines[i]};
        missingGlyphs_ += line.missingGlyphs;
        for (PlacedGlyph glyph : line.glyphs) {
            glyph.origin = (start + glyph.origin) * fontSize;
            glyph.size *= fontSize;
            glyphs_.push_back(glyph);
        }
    }
}

Rect TextLayout::Place(Rect box) const
{
    // A text larger than the box follows the same rule: 140 wide in a box of 100, centred, it
    // starts 20 before the box.
    const Vec2 corner = box.min + (box.Size() - size_) * anchor_;
    return {corner, corner + size_};
}

void TextLayout::Draw(DrawList& list, const Affine& toWorld, Rect box, const TextPaint& paint) const
{
    const Rect place = Place(box);
    // Outline and drop reach beyond the text's measure, so a whole font size is added all round
    // before the text is judged out of sight.
    const Vec2 overhang{fittedSize_};
    if (glyphs_.empty() || paint.color.a <= 0 || !list.MayShow(toWorld, {place.min - overhang, place.max + overhang}))
        return;

    const Vec2 topLeft{place.min.x, place.max.y};
    // The axis that is stretched more decides the resolution, so that the text stays sharp along
    // both.
    const float toPixels = std::max(glm::length(toWorld.x), glm::length(toWorld.y)) * list.PixelScale();
    const auto drawAll = [&](float spread, float drop, const auto& colorOf) {
        for (const PlacedGlyph& glyph : glyphs_) {
            if (const auto [cutout, area] = PlaceCutout(glyph, topLeft, spread, drop, toPixels); cutout.page)
                list.AddCutout(*cutout.page, cutout.uv, toWorld, area, {colorOf(glyph)});
        }
    };

    // The outline lies under the letters too, so it must fade sooner than they do or it would darken them.
    Color ink = paint.outlineColor;
    // At half the text's alpha the outline is down to a quarter of its own.
    ink.a *= paint.color.a * paint.color.a;
    // The shadows of all glyphs come first, then all outlines, then the letters, so that no
    // outline covers a neighbour's letter.
    if (paint.drop > 0)
        drawAll(paint.outline, paint.drop, [&](const PlacedGlyph&) { return ink; });
    if (paint.outline > 0)
        drawAll(paint.outline, 0, [&](const PlacedGlyph&) { return ink; });
    drawAll(0, 0, [&](const PlacedGlyph& glyph) {
        return glyph.color ? glyph.color->WithAlpha(glyph.color->a * paint.color.a) : paint.color;
    });
}

std::optional<Rect> TextLayout::Ink(Rect box, const TextPaint& paint, float toPixels) const
{
    const Rect place = Place(box);
    const Vec2 topLeft{place.min.x, place.max.y};
    std::optional<Rect> ink;
    const auto add = [&](const PlacedGlyph& glyph, float spread, float drop) {
        if (const auto [cutout, area] = PlaceCutout(glyph, topLeft, spread, drop, toPixels); cutout.page)
            ink = ink ? Rect{glm::min(ink->min, area.min), glm::max(ink->max, area.max)} : area;
    };
    for (const PlacedGlyph& glyph : glyphs_) {
        // The grown cutout takes in the letter as well, so the letters need no turn of their own.
        add(glyph, paint.outline, 0);
        if (paint.drop > 0)
            add(glyph, paint.outline, paint.drop);
    }
    return ink;
}

void SetTextLanguage(std::string_view tag)
{
    Language() = tag;
}

std::string_view TextLanguage()
{
    // The view points into the stored string, so it must not be kept past the next
    // SetTextLanguage.
    return Language();
}

} // namespace qw
