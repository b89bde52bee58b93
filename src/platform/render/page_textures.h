#pragma once

// For the engine's own source files only: this header shows SDL.

#include "platform/render/sdl_support.h"

#include <future>
#include <span>
#include <unordered_map>

namespace qw {

class Page;

/// Covering with premultiplied colours.
SDL_BlendMode PremultipliedBlend();

/// The graphics card's copies of the pages. A page is loaded when it is first drawn or warmed up, and the longest
/// unused ones make room when there are too many.
class PageTextures {
public:
    explicit PageTextures(SDL_Renderer& renderer) : renderer_(renderer) {}

    SDL_Texture* Colors(Page& page);
    /// The page with every colour white.
    SDL_Texture* Silhouettes(Page& page);
    /// Decodes a few of the pages on other threads, takes over one that is done, and returns the share that is ready.
    float WarmUp(std::span<Page* const> pages);
    void BeginFrame();

private:
    struct Entry {
        SdlPtr<SDL_Texture> colors;
        SdlPtr<SDL_Texture> silhouettes;
        std::future<Bitmap> loading;
        int width = 0;
        int height = 0;
        std::uint64_t lastFrame = 0;
    };

    SdlPtr<SDL_Texture> Create(SDL_TextureAccess access, int width, int height);

    SDL_Renderer& renderer_;
    std::unordered_map<Page*, Entry> entries_;
    std::uint64_t frame_ = 0;
};

} // namespace qw
