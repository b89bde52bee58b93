/*
 * Turns SDL's last error into an exception, and wraps bitmap memory as an SDL surface without
 * copying it.
 */
#include "platform/render/sdl_support.h"

#include <fmt/format.h>

#include <stdexcept>

namespace qw {

void ThrowSdlError(std::string_view what)
{
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

SdlPtr<SDL_Surface> ViewAsSurface(const Bitmap& bitmap, Uint32 format)
{
    // SDL takes a plain pointer, so constness is dropped here. The surface doesn't own the pixels:
    // the bitmap must outlive it and keep its storage.
    auto* pixels = const_cast<std::uint32_t*>(bitmap.pixels.data());
    return SdlPtr<SDL_Surface>(SDL_CreateRGBSurfaceWithFormatFrom(pixels, bitmap.width, bitmap.height,
                                                                  SDL_BITSPERPIXEL(format), Pitch(bitmap), format));
}

} // namespace qw
