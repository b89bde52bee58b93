/*
 * Turns a glyph, a resolution and a spread into a piece of a shared page, painting it only when
 * that combination is not held yet. Callers take the resolution from ResolutionFor and pass it to
 * Find, which answers from its table or goes to Paint. Paint puts the bitmap on the current page
 * and, when that is full, moves round to the next one and drops its entries from the table. Each
 * page gathers the rows it has changed until TakePatch hands them over.
 */
#include "platform/text/glyph_atlas.h"

#include "platform/text/fonts.h"

#include <algorithm>
#include <cmath>

namespace qw {
namespace {

constexpr int kPageSize = 2048;
constexpr std::array kResolutions{12, 17, 24, 34, 48, 68, 96, 136, 192};
/// Small text is painted at 1.4 to 2 times its size: sampled down, it is sharp wherever it falls between pixels.
constexpr float kOversampling = 1.41f;
/// From this many pixels on, text looks sharp without that.
constexpr float kLargeText = 68;
constexpr float kSpreadStepsPerSize = 200;
constexpr float kWidestSpread = 0.5f;

} // namespace

GlyphAtlas& GlyphAtlas::Instance()
{
    static GlyphAtlas atlas;
    return atlas;
}

int GlyphAtlas::ResolutionFor(float screenPixels)
{
    // 20 pixels ask for 28.2 and get 34. 60 pixels ask for 68 and no more, as the oversampling
    // stops at kLargeText, and 100 get 136. Beyond 192 the largest resolution has to do.
    const float wanted = std::max(screenPixels, std::min(screenPixels * kOversampling, kLargeText));
    const auto enough =
        std::ranges::find_if(kResolutions, [&](int size) { return static_cast<float>(size) >= wanted; });
    return enough == kResolutions.end() ? kResolutions.back() : *enough;
}

GlyphAtlas::Cutout GlyphAtlas::Find(GlyphId glyph, int resolution, float spread)
{
    // Whole steps let nearly equal spreads share one entry: 0.12 becomes 24 steps, and everything
    // from 0.5 up becomes 100.
    const auto steps = static_cast<int>(std::lround(std::clamp(spread, 0.0f, kWidestSpread) * kSpreadStepsPerSize));
    const Key key{glyph, resolution, steps};
    if (const auto known = cutouts_.find(key); known != cutouts_.end())
        return known->second;
    const Cutout painted = Paint(key);
    cutouts_.emplace(key, painted);
    return painted;
}

GlyphAtlas::Cutout GlyphAtlas::Paint(const Key& key)
{
    ++paintCount_;
    const auto pixels = static_cast<float>(key.resolution);
    const float spread = static_cast<float>(key.spreadSteps) / kSpreadStepsPerSize;
    const GlyphImage image = Fonts::Instance().Paint(key.glyph, pixels, spread * pixels);
    // Find stores this empty cutout too, so a glyph without ink is not painted again at each use.
    if (image.bitmap.pixels.empty())
        return {};

    auto place = pages_[currentPage_].Add(image.bitmap);
    if (!place) {
        currentPage_ = (currentPage_ + 1) % pages_.size();
        // These entries must go before the page is refilled, or they would show whichever new
        // glyph takes their place.
        std::erase_if(cutouts_, [&](const auto& entry) { return entry.second.page == &pages_[currentPage_]; });
        pages_[currentPage_].Restart();
        place = pages_[currentPage_].Add(image.bitmap);
    }
    if (!place)
        return {};

    // Half of the clear margin is left out, so that sampling never reaches a neighbour.
    const Vec2 inset{0.5f};
    const Vec2 corner = Vec2{place->x, place->y} + inset;
    const Vec2 size = Vec2{place->width, place->height} - 2.0f * inset;
    const Vec2 bottomLeft{image.topLeft.x + inset.x, image.topLeft.y - inset.y - size.y};
    return {&pages_[currentPage_],
            {corner / float{kPageSize}, (corner + size) / float{kPageSize}},
            {bottomLeft / pixels, (bottomLeft + size) / pixels}};
}

std::int64_t GlyphAtlas::HeldBytes() const
{
    std::int64_t bytes = 0;
    for (const GlyphPage& page : pages_)
        bytes += page.HeldBytes();
    return bytes;
}

std::size_t GlyphAtlas::KeyHash::operator()(const Key& key) const
{
    return ((std::size_t{key.glyph.index} * 131 + key.glyph.font) * 197 + key.resolution) * 101 + key.spreadSteps;
}

std::optional<PixelRect> GlyphAtlas::GlyphPage::Add(const Bitmap& glyph)
{
    if (pixels_.pixels.empty())
        pixels_ = Bitmap(kPageSize, kPageSize);
    // A glyph that would cross the right edge starts a new row, below the tallest glyph of this
    // one.
    if (row_.width + glyph.width > kPageSize)
        row_ = {.y = row_.y + row_.height};
    if (glyph.width > kPageSize || row_.y + glyph.height > kPageSize)
        return std::nullopt;

    const PixelRect place{row_.width, row_.y, glyph.width, glyph.height};
    for (int y = 0; y < glyph.height; ++y)
        for (int x = 0; x < glyph.width; ++x)
            pixels_.At(place.x + x, place.y + y) = glyph.At(x, y);
    row_.width += glyph.width;
    row_.height = std::max(row_.height, glyph.height);
    // A bottom of 0 means that nothing is waiting to be handed over, so the old top is then
    // ignored.
    changedTop_ = changedBottom_ == 0 ? place.y : std::min(changedTop_, place.y);
    changedBottom_ = std::max(changedBottom_, place.y + place.height);
    return place;
}

void GlyphAtlas::GlyphPage::Restart()
{
    row_ = {};
}

Bitmap GlyphAtlas::GlyphPage::Load()
{
    return pixels_;
}

std::optional<Page::Patch> GlyphAtlas::GlyphPage::TakePatch()
{
    if (changedBottom_ == 0)
        return std::nullopt;
    const PixelRect area{0, changedTop_, kPageSize, changedBottom_ - changedTop_};
    changedBottom_ = 0;
    return Patch{area, pixels_.Cut(area)};
}

} // namespace qw
