#include "platform/text/fonts.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <future>
#include <mutex>
#include <optional>

namespace qw {
namespace {

/// Everything is shaped at this one size and scaled, because each further size costs a search through all fonts.
constexpr float kShapingSize = 64;
constexpr float kUnitsPerSize = kShapingSize * PANGO_SCALE;
/// In font sizes. Anything wider counts as unlimited, which keeps Pango's integers in range.
constexpr float kWidestLine = 10000;
/// The faces are bold already, so <b> thickens them, and needs this much more room for each letter.
constexpr float kBoldSpacing = 0.03f;
/// Clear pixels around a painted glyph, for smooth sampling to fade into.
constexpr float kMargin = 1;

template <auto Release>
struct Releaser {
    void operator()(auto* object) const { Release(object); }
};

template <class T, auto Release = g_object_unref>
using Owned = std::unique_ptr<T, Releaser<Release>>;

using Description = Owned<PangoFontDescription, pango_font_description_free>;
using AttributeList = Owned<PangoAttrList, pango_attr_list_unref>;
using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;
using Canvas = Owned<cairo_t, cairo_destroy>;

Description Describe(Typeface face, std::string_view language)
{
    const std::string_view cjk = language.starts_with("ja")                                            ? "JP"
                                 : language.starts_with("ko")                                          ? "KR"
                                 : language == "zh-TW" || language == "zh-HK" || language == "zh-Hant" ? "TC"
                                                                                                       : "SC";
    std::string families = face == Typeface::Heading ? "League Spartan," : "";
    families.append("Noto Sans,Noto Sans Thai,Noto Sans CJK ").append(cjk);

    Description description(pango_font_description_new());
    pango_font_description_set_family(description.get(), families.c_str());
    pango_font_description_set_weight(description.get(),
                                      face == Typeface::Heading ? PANGO_WEIGHT_ULTRABOLD : PANGO_WEIGHT_BOLD);
    pango_font_description_set_absolute_size(description.get(), kUnitsPerSize);
    return description;
}

void Insert(PangoAttrList& list, PangoAttribute* attribute, std::size_t begin, std::size_t end)
{
    attribute->start_index = static_cast<guint>(begin);
    attribute->end_index = static_cast<guint>(end);
    pango_attr_list_insert(&list, attribute);
}

/// Korean may be broken after any syllable, but short texts read better broken at their spaces. A word of Latin
/// letters alone, such as the name of a file, keeps the breaks that it has in any other language.
void KeepWordsWhole(PangoAttrList& list, std::string_view text)
{
    for (std::size_t begin = 0, end = 0; begin < text.size(); begin = end + 1) {
        end = std::min(text.find_first_of(" \n", begin), text.size());
        const std::string_view word = text.substr(begin, end - begin);
        if (std::ranges::any_of(word, [](char byte) { return static_cast<unsigned char>(byte) >= 0x80; }))
            Insert(list, pango_attr_allow_breaks_new(false), begin, end);
    }
}

AttributeList Attributes(const MarkedText& text, float baseSize)
{
    AttributeList list(pango_attr_list_new());
    pango_attr_list_insert(list.get(), pango_attr_insert_hyphens_new(false));
    std::size_t begin = 0;
    for (const TextSpan& span : text.spans) {
        const auto add = [&](PangoAttribute* attribute) { Insert(*list, attribute, begin, span.end); };
        const float size = span.size.value_or(baseSize) / baseSize;
        if (span.size)
            add(pango_attr_size_new_absolute(static_cast<int>(size * kUnitsPerSize)));
        if (span.bold)
            add(pango_attr_letter_spacing_new(static_cast<int>(kBoldSpacing * size * kUnitsPerSize)));
        begin = span.end;
    }
    return list;
}

/// Pango refuses broken UTF-8. Each bad byte becomes one question mark, so the spans keep their places.
std::string Repaired(std::string text)
{
    const char* bad = nullptr;
    while (!g_utf8_validate(text.data(), static_cast<gssize>(text.size()), &bad))
        text[bad - text.data()] = '?';
    return text;
}

} // namespace

struct Fonts::Library {
    struct Font {
        Owned<PangoFont> font;
        float size; ///< In shaping sizes.
    };

    Library()
    {
        // Shapes are scaled after shaping, so nothing may be fitted to a pixel grid.
        const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context.get(), options.get());
        pango_context_set_round_glyph_positions(context.get(), false);
    }

    std::uint32_t Number(PangoFont* font)
    {
        auto known = std::ranges::find(fonts, font, [](const Font& entry) { return entry.font.get(); });
        if (known == fonts.end()) {
            const Description description(pango_font_describe_with_absolute_size(font));
            const float size = static_cast<float>(pango_font_description_get_size(description.get())) / kUnitsPerSize;
            known = fonts.insert(known, Font{Owned<PangoFont>(g_object_ref(font)), size});
        }
        return static_cast<std::uint32_t>(known - fonts.begin());
    }

    ShapedLine Read(const PangoLayoutLine& source, const MarkedText& text)
    {
        ShapedLine line;
        int pen = 0;
        for (const GSList* link = source.runs; link; link = link->next) {
            const auto& run = *static_cast<const PangoGlyphItem*>(link->data);
            for (int i = 0; i < run.glyphs->num_glyphs; ++i) {
                const PangoGlyphInfo& glyph = run.glyphs->glyphs[i];
                if (glyph.glyph & PANGO_GLYPH_UNKNOWN_FLAG)
                    ++line.missingGlyphs;
                if (glyph.glyph != PANGO_GLYPH_EMPTY && run.item->analysis.font) {
                    const std::uint32_t font = Number(run.item->analysis.font);
                    const TextSpan& span = text.SpanAt(run.item->offset + run.glyphs->log_clusters[i]);
                    const Vec2 origin{pen + glyph.geometry.x_offset, -glyph.geometry.y_offset};
                    line.glyphs.push_back(
                        {{font, glyph.glyph}, origin / kUnitsPerSize, fonts[font].size, span.bold, span.color});
                }
                pen += glyph.geometry.width;
            }
        }
        line.width = static_cast<float>(pen) / kUnitsPerSize;
        return line;
    }

    /// Makes the glyph's contour the canvas's path, in pixels from the canvas's origin.
    void Trace(cairo_t* canvas, GlyphId glyph, float pixels) const
    {
        const Font& font = fonts[glyph.font];
        PangoGlyphInfo info{};
        info.glyph = glyph.index;
        int cluster = 0;
        PangoGlyphString string{};
        string.num_glyphs = 1;
        string.glyphs = &info;
        string.log_clusters = &cluster;

        const double scale = pixels / (font.size * kShapingSize);
        cairo_save(canvas);
        cairo_scale(canvas, scale, scale);
        pango_cairo_glyph_string_path(canvas, font.font.get(), &string);
        cairo_restore(canvas);
    }

    Owned<PangoFontMap> map{pango_cairo_font_map_new()};
    Owned<PangoContext> context{pango_font_map_create_context(map.get())};
    std::vector<Font> fonts;
};

Fonts::Fonts(Token) : library_(std::make_unique<Library>()) {}

Fonts::~Fonts() = default;

/// The one set of fonts, with the warm-up that may still be filling it. The warm-up comes last, so that a game that
/// quits while it runs waits for it before the fonts are destroyed.
struct Fonts::Shared {
    std::once_flag made;
    std::optional<Fonts> fonts;
    std::future<void> warmingUp;
};

Fonts::Shared& Fonts::TheShared()
{
    static Shared shared;
    return shared;
}

Fonts& Fonts::Unwarmed()
{
    Shared& shared = TheShared();
    std::call_once(shared.made, [&shared] { shared.fonts.emplace(Token{}); });
    return *shared.fonts;
}

Fonts& Fonts::Instance()
{
    if (std::future<void>& warmingUp = TheShared().warmingUp; warmingUp.valid())
        warmingUp.get();
    return Unwarmed();
}

void Fonts::WarmUpInBackground()
{
    TheShared().warmingUp = std::async(std::launch::async, [] {
        for (const Typeface face : {Typeface::Label, Typeface::Heading})
            Unwarmed().Shape(MarkedText::Plain("Quiverwall 0123"), face, 1, {kWidestLine, false}, "en");
    });
}

std::vector<ShapedLine> Fonts::Shape(const MarkedText& text, Typeface face, float baseSize, Wrapping wrapping,
                                     std::string_view language)
{
    pango_context_set_language(library_->context.get(), pango_language_from_string(std::string(language).c_str()));
    const Owned<PangoLayout> layout(pango_layout_new(library_->context.get()));
    pango_layout_set_font_description(layout.get(), Describe(face, language).get());
    pango_layout_set_text(layout.get(), Repaired(text.plain).c_str(), -1);
    const AttributeList attributes = Attributes(text, baseSize);
    if (language.starts_with("ko") && !wrapping.cutWords)
        KeepWordsWhole(*attributes, text.plain);
    pango_layout_set_attributes(layout.get(), attributes.get());
    pango_layout_set_wrap(layout.get(), wrapping.cutWords ? PANGO_WRAP_WORD_CHAR : PANGO_WRAP_WORD);
    if (wrapping.width < kWidestLine)
        pango_layout_set_width(layout.get(), static_cast<int>(std::max(wrapping.width, 0.0f) * kUnitsPerSize));

    std::vector<ShapedLine> lines;
    for (const GSList* link = pango_layout_get_lines_readonly(layout.get()); link; link = link->next)
        lines.push_back(library_->Read(*static_cast<const PangoLayoutLine*>(link->data), text));
    return lines;
}

GlyphImage Fonts::Paint(GlyphId glyph, float pixels, float spread)
{
    const Surface scratch(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1));
    const Canvas ruler(cairo_create(scratch.get()));
    library_->Trace(ruler.get(), glyph, pixels);
    double left = 0, top = 0, right = 0, bottom = 0;
    cairo_path_extents(ruler.get(), &left, &top, &right, &bottom);
    if (left == right)
        return {};

    const double rim = spread + kMargin;
    left = std::floor(left - rim);
    top = std::floor(top - rim);
    Bitmap bitmap(static_cast<int>(std::ceil(right + rim - left)), static_cast<int>(std::ceil(bottom + rim - top)));
    const Surface surface(cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height,
        cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, bitmap.width)));
    const Canvas canvas(cairo_create(surface.get()));
    cairo_translate(canvas.get(), -left, -top);
    library_->Trace(canvas.get(), glyph, pixels);
    cairo_set_source_rgb(canvas.get(), 1, 1, 1);
    cairo_fill_preserve(canvas.get());
    cairo_set_line_width(canvas.get(), 2 * spread);
    cairo_set_line_join(canvas.get(), CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(canvas.get());
    cairo_surface_flush(surface.get());
    return {std::move(bitmap), Vec2{left, -top}};
}

} // namespace qw

#ifdef __SANITIZE_ADDRESS__
// Fontconfig keeps its tables behind offsets that the leak checker cannot follow, and the graphics driver never frees
// some of its own memory.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\nleak:_dri.so\nleak:libEGL\nleak:libGLX\n";
}

// The leak checker can only name a library that is still loaded.
extern "C" int dlclose(void*)
{
    return 0;
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}
#endif
