#pragma once

// For the engine's own source files only: this header shows SDL.

#include "platform/render/bitmap.h"

#include <SDL.h>

#include <memory>
#include <string_view>

namespace qw {

struct SdlDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

inline constexpr Uint32 kBitmapFormat = SDL_PIXELFORMAT_ARGB8888;

inline int Pitch(const Bitmap& bitmap)
{
    return bitmap.width * static_cast<int>(sizeof(std::uint32_t));
}

/// Throws "<what>: <SDL's reason>".
[[noreturn]] void ThrowSdlError(std::string_view what);

/// A surface that reads the bitmap's pixels where they lie.
SdlPtr<SDL_Surface> ViewAsSurface(const Bitmap& bitmap, Uint32 format = kBitmapFormat);

} // namespace qw
