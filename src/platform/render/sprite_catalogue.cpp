/*
 * Builds a lookup from sprite names to their data out of a markup list, and leaves the pixels on
 * disk until a page's Load is called. The constructor checks files and rectangles up front, so a
 * bad list fails before any sprite is handed out. Map keys view the sprites' own name strings, and
 * sprites point back at their pages. Both deques grow only at the end, which keeps those addresses
 * valid.
 */
#include "platform/render/sprite_catalogue.h"

#include "platform/base/assets.h"
#include "platform/base/numbers.h"
#include "platform/base/strings.h"
#include "platform/content/markup.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace qw {
namespace {

/// Drawing a smaller sprite unblended saves less than the batch that it splits costs.
constexpr float kSmallestBackdropArea = 400 * 400;

template <std::size_t count>
std::array<float, count> Numbers(const Markup& element, std::string_view attribute)
{
    const auto words = Split(element.Require(attribute));
    std::array<float, count> numbers{};
    for (std::size_t i = 0; i < count; ++i) {
        // A wrong count of words is treated like an unreadable number, so it fails on the first
        // pass, before words is indexed.
        const auto number = words.size() == count ? ParseFloat(words[i]) : std::nullopt;
        if (!number)
            element.Fail(fmt::format("{}: expected {} numbers", attribute, count));
        numbers[i] = *number;
    }
    return numbers;
}

} // namespace

SpriteCatalogue& SpriteCatalogue::Instance()
{
    static SpriteCatalogue catalogue(Markup::Read("art/sprites.xml"), Assets::Path("art"));
    return catalogue;
}

SpriteCatalogue::SpriteCatalogue(const Markup& list, const std::filesystem::path& folder)
{
    for (const Markup& element : list.children) {
        AtlasPage& page = pages_.emplace_back();
        page.file = folder / element.Require("file");
        page.width = ToInt(Numbers<1>(element, "width")[0]);
        page.height = ToInt(Numbers<1>(element, "height")[0]);
        // With an error code, a failed file query counts as a missing picture instead of throwing
        // a filesystem error.
        if (std::error_code ignored; !std::filesystem::is_regular_file(page.file, ignored))
            element.Fail(fmt::format("expected the picture {}", page.file.string()));
        for (const Markup& sprite : element.children)
            AddSprite(page, sprite);
    }
}

void SpriteCatalogue::AddSprite(AtlasPage& page, const Markup& element)
{
    const auto [x, y, width, height] = Numbers<4>(element, "rect");
    const auto size = Numbers<2>(element, "size");
    const auto pivot = Numbers<2>(element, "pivot");
    const Vec2 pageSize{page.width, page.height};
    // Touching the page's edge is allowed: on a page 100 wide, x 60 with width 40 passes and width
    // 41 fails.
    if (x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > pageSize.x || y + height > pageSize.y)
        element.Fail("rect: expected a part of the page");
    if (size[0] <= 0 || size[1] <= 0)
        element.Fail("size: expected more than 0");

    SpriteInfo& sprite = page.sprites.emplace_back();
    sprite.name = element.Require("name");
    sprite.page = &page;
    sprite.place = {ToInt(x), ToInt(y), ToInt(width), ToInt(height)};
    // On a page of 200 x 100, the rect 50 25 100 50 gives a uv from (0.25, 0.25) to (0.75, 0.75).
    sprite.uv = {Vec2{x, y} / pageSize, Vec2{x + width, y + height} / pageSize};
    sprite.size = {size[0], size[1]};
    // The list measures the pivot from the top, while SpriteInfo counts up from the bottom: with a
    // height of 20, a listed 5 becomes 15.
    sprite.pivot = {pivot[0], size[1] - pivot[1]};
    if (element.Find("border")) {
        const auto [left, top, right, bottom] = Numbers<4>(element, "border");
        sprite.border = {left, top, right, bottom};
    }
    if (element.Find("frame")) {
        const auto [left, top, right, bottom] = Numbers<4>(element, "frame");
        sprite.frame = {left, top, right, bottom};
    }
    // The key views the stored name, not the markup's text, so that name must not change
    // afterwards.
    if (!byName_.emplace(sprite.name, &sprite).second)
        element.Fail(fmt::format("expected only one sprite called \"{}\"", sprite.name));
}

Sprite SpriteCatalogue::Find(std::string_view name) const
{
    const auto found = byName_.find(name);
    return found == byName_.end() ? Sprite{} : Sprite{found->second};
}

std::vector<Page*> SpriteCatalogue::BusiestPages(std::int64_t pixelBudget)
{
    std::vector<AtlasPage*> ranked;
    ranked.reserve(pages_.size());
    for (AtlasPage& page : pages_)
        ranked.push_back(&page);
    // The sort is stable, so pages with equally many sprites keep the order of the list.
    std::ranges::stable_sort(ranked, std::greater{}, [](const AtlasPage* page) { return page->sprites.size(); });

    std::vector<Page*> chosen;
    for (AtlasPage* page : ranked) {
        // The budget shrinks even for a page that doesn't fit, so the first one to overrun it ends
        // the choice. With a budget of 100 and pages of 60, 50 and 10 pixels, only the first is
        // chosen, though the last would still fit.
        pixelBudget -= std::int64_t{page->width} * page->height;
        if (pixelBudget >= 0)
            chosen.push_back(page);
    }
    return chosen;
}

Bitmap SpriteCatalogue::AtlasPage::Load()
{
    Bitmap bitmap = LoadPng(file);
    if (bitmap.width != width || bitmap.height != height)
        throw ContentError(fmt::format("{}: expected a picture of {} x {}", file.string(), width, height));
    // An 800 x 200 sprite just reaches the area limit. The pixels of smaller ones are not
    // examined.
    for (SpriteInfo& sprite : sprites)
        sprite.backdrop = sprite.size.x * sprite.size.y >= kSmallestBackdropArea && bitmap.IsOpaque(sprite.place);
    return bitmap;
}

} // namespace qw
