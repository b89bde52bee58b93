#pragma once

#include "platform/render/page.h"
#include "platform/text/glyph.h"

#include <array>
#include <unordered_map>

namespace qw {

/// Every glyph that has been drawn lately, painted once and kept on a few pages. All text is put together from these,
/// so a changing number paints nothing, and texts share their batches.
class GlyphAtlas {
public:
    struct Cutout {
        Page* page = nullptr; ///< None for a glyph with no ink.
        Rect uv{};
        Rect area{}; ///< Around the glyph's origin, in font sizes.
    };

    static GlyphAtlas& Instance();

    /// The resolution that keeps a font size of that many screen pixels sharp. There are few of them, so text that
    /// grows and shrinks does not flood the atlas.
    static int ResolutionFor(float screenPixels);

    /// The glyph grown by `spread` font sizes all round.
    Cutout Find(GlyphId glyph, int resolution, float spread);
    /// How many glyphs have been painted so far.
    std::size_t PaintCount() const { return paintCount_; }
    /// The pages' pixels, which are kept here as well as on the graphics card.
    std::int64_t HeldBytes() const;

private:
    /// Filled row by row.
    class GlyphPage : public Page {
    public:
        /// None when the page is full.
        std::optional<PixelRect> Add(const Bitmap& glyph);
        void Restart();

        Bitmap Load() override;
        bool IsShownReduced() const override { return false; }
        std::optional<Patch> TakePatch() override;
        std::int64_t HeldBytes() const { return std::ssize(pixels_.pixels) * std::int64_t{sizeof(std::uint32_t)}; }

    private:
        Bitmap pixels_;
        PixelRect row_;
        int changedTop_ = 0;
        int changedBottom_ = 0;
    };

    struct Key {
        GlyphId glyph;
        int resolution;
        int spreadSteps;

        bool operator==(const Key&) const = default;
    };

    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    Cutout Paint(const Key& key);

    /// When the last page is full, the oldest is wiped and filled again.
    std::array<GlyphPage, 3> pages_;
    std::size_t currentPage_ = 0;
    std::unordered_map<Key, Cutout, KeyHash> cutouts_;
    std::size_t paintCount_ = 0;
};

} // namespace qw
