/*
 * Loads PNG files into bitmaps with premultiplied alpha, checks and cuts areas of them, and writes
 * them out. Pixels are 32-bit values with alpha in the top byte, and both the opacity check and
 * the premultiplying count on that.
 */
#include "platform/render/bitmap.h"

#include "platform/base/content_error.h"
#include "platform/render/sdl_support.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>

namespace qw {
namespace {

constexpr std::uint32_t kOpaque = 0xff000000;

std::uint32_t Premultiply(std::uint32_t pixel)
{
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0xff)
        return pixel;
    if (alpha == 0)
        return 0;
    // Adding 0x7f rounds to the nearest: 201 at alpha 128 gives 25728, plus 127 is 25855, and /
    // 255 is 101 instead of 100.
    const auto channel = [&](int shift) { return (((pixel >> shift & 0xff) * alpha + 0x7f) / 0xff) << shift; };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

} // namespace

bool Bitmap::IsOpaque(PixelRect area) const
{
    // One comparison is enough, as a value below 0xff000000 has an alpha under 255. An empty area
    // counts as opaque.
    for (int y = area.y; y < area.y + area.height; ++y)
        for (int x = area.x; x < area.x + area.width; ++x)
            if (At(x, y) < kOpaque)
                return false;
    return true;
}

Bitmap Bitmap::Cut(PixelRect area) const
{
    Bitmap cut(area.width, area.height);
    for (int y = 0; y < area.height; ++y)
        for (int x = 0; x < area.width; ++x)
            cut.At(x, y) = At(area.x + x, area.y + y);
    return cut;
}

Bitmap LoadPng(const std::filesystem::path& file)
{
    // Pages are decoded on several threads, and the decoder's start-up is not safe for that.
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG);
    SdlPtr<SDL_Surface> surface(IMG_Load(file.c_str()));
    if (surface)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), kBitmapFormat, 0));
    // Empty after a failed load or a failed conversion alike.
    if (!surface)
        throw ContentError(fmt::format("{}: expected a PNG picture ({})", file.string(), SDL_GetError()));

    Bitmap bitmap(surface->w, surface->h);
    const auto* straight = static_cast<const std::uint32_t*>(surface->pixels);
    std::transform(straight, straight + bitmap.pixels.size(), bitmap.pixels.begin(), Premultiply);
    return bitmap;
}

void SavePng(const Bitmap& bitmap, const std::filesystem::path& file)
{
    // This format ignores the top byte, so alpha is lost and the premultiplied colours are written
    // as they stand.
    const auto surface = ViewAsSurface(bitmap, SDL_PIXELFORMAT_XRGB8888);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        ThrowSdlError(fmt::format("cannot write {}", file.string()));
}

} // namespace qw
