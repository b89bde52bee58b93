/*
 * Places the tallest pictures first, each on the first page with room, and copies pixels once
 * every spot is known. Place tries the PageSpace objects in order and opens another when none has
 * room. An index into that list is also the index of the finished page, so both lists must keep
 * the same order.
 */
#include "bake/atlas.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>
#include <optional>
#include <stdexcept>

namespace qw::bake {
namespace {

/// The room left on a page, as rectangles that do not overlap (guillotine packing).
class PageSpace {
public:
    std::optional<PixelRect> Take(int width, int height)
    {
        // The highest place that fits keeps the page short.
        auto best = free.end();
        for (auto room = free.begin(); room != free.end(); ++room)
            if (room->width >= width && room->height >= height && (best == free.end() || room->y < best->y))
                best = room;
        if (best == free.end())
            return std::nullopt;

        // Copied because the next line overwrites it while both leftovers still depend on it. A
        // 300 x 200 picture on an empty page leaves 1748 x 200 at (300, 0) beside it and 2048 x
        // 1848 at (0, 200) below.
        const PixelRect room = *best;
        *best = {room.x + width, room.y, room.width - width, height};
        free.push_back({room.x, room.y + height, room.width, room.height - height});
        usedWidth = std::max(usedWidth, room.x + width);
        usedHeight = std::max(usedHeight, room.y + height);
        return PixelRect{room.x, room.y, width, height};
    }

    Image BlankPage() const { return {usedWidth, usedHeight}; }

private:
    std::vector<PixelRect> free{{0, 0, kPageSide, kPageSide}};
    int usedWidth = 0;
    int usedHeight = 0;
};

Placement Place(const Image& picture, std::vector<PageSpace>& spaces)
{
    for (std::size_t page = 0; page < spaces.size(); ++page)
        if (const auto place = spaces[page].Take(picture.Width(), picture.Height()))
            return {page, place->x, place->y};
    const auto place = spaces.emplace_back().Take(picture.Width(), picture.Height());
    if (!place)
        throw std::runtime_error(
            fmt::format("a picture of {} x {} px is larger than an atlas page", picture.Width(), picture.Height()));
    return {spaces.size() - 1, place->x, place->y};
}

} // namespace

Atlas Pack(const std::vector<Image>& pictures)
{
    std::vector<std::size_t> tallestFirst(pictures.size());
    std::iota(tallestFirst.begin(), tallestFirst.end(), 0);
    // A strip is as high as the picture that opened it, so lower ones can follow beside it.
    // Stability keeps equal heights in input order.
    std::ranges::stable_sort(tallestFirst, std::greater(), [&](std::size_t index) { return pictures[index].Height(); });

    Atlas atlas{.placements = std::vector<Placement>(pictures.size())};
    std::vector<PageSpace> spaces;
    for (const std::size_t index : tallestFirst)
        atlas.placements[index] = Place(pictures[index], spaces);

    // The cropped size is final only after the last Take, so no page can be created earlier.
    for (const PageSpace& space : spaces)
        atlas.pages.push_back(space.BlankPage());
    for (std::size_t index = 0; index < pictures.size(); ++index) {
        const Placement& place = atlas.placements[index];
        atlas.pages[place.page].Paste(pictures[index], place.x, place.y);
    }
    return atlas;
}

} // namespace qw::bake
