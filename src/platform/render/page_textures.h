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
/// unused ones make room when there are too many. Pixels are decoded, and reduced, on other threads, and no copy of
/// them is kept once the card has them.
class PageTextures {
public:
    explicit PageTextures(SDL_Renderer& renderer);

    SDL_Texture* Colors(Page& page);
    /// The page with every colour white.
    SDL_Texture* Silhouettes(Page& page);
    /// Loads all of these pages that are not loaded yet, decoding them side by side.
    void Prepare(std::span<Page* const> pages);
    /// Takes pixels of the page that were decoded elsewhere, and reduces them in the background.
    void Adopt(Page& page, Bitmap pixels);
    /// Decodes a few of the pages on other threads, and hands the card as many slices of those that are done: one is
    /// small enough not to hold up a frame. Returns the share of the pages that the card has whole.
    float WarmUp(std::span<Page* const> pages, int slices);
    void BeginFrame();
    /// What the card holds for the pages, reduced copies and silhouettes included.
    std::int64_t HeldBytes() const;

private:
    /// The full picture, followed by its reduced copies for a page that is shown reduced.
    using Levels = std::vector<Bitmap>;

    struct Entry {
        SdlPtr<SDL_Texture> colors;
        SdlPtr<SDL_Texture> silhouettes;
        std::future<Levels> loading;
        /// The full picture, while some of its rows are still to be sent to the card.
        Bitmap unsent;
        int rowsSent = 0;
        int width = 0;
        int height = 0;
        std::int64_t bytes = 0;
        std::uint64_t lastFrame = 0;

        bool IsWhole() const { return colors && unsent.pixels.empty(); }
    };

    SdlPtr<SDL_Texture> Create(SDL_TextureAccess access, int width, int height);
    /// Makes the texture, with the reduced copies but none of the full picture's rows.
    void Begin(Entry& entry, Levels levels);
    /// Sends at least one row, and as many as make up about `pixels`. Returns how many it sent.
    std::int64_t Send(Entry& entry, std::int64_t pixels);

    SDL_Renderer& renderer_;
    std::unordered_map<Page*, Entry> entries_;
    std::uint64_t frame_ = 0;
};

} // namespace qw
