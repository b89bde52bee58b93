#include "platform/render/page_textures.h"

#include "platform/render/page.h"

#include <SDL_opengl.h>

#include <algorithm>

namespace qw {
namespace {

/// Twenty-four full pages.
constexpr std::int64_t kPixelBudget = std::int64_t{24} * 2048 * 2048;
constexpr int kPagesDecodedAtOnce = 3;
/// Beyond a quarter of the size, neighbours on a page would bleed into each other.
constexpr int kReducedCopies = 2;
/// Change to the next copy at half size, where smooth sampling begins to skip pixels, and no earlier.
constexpr float kSharpnessBias = -0.5f;

template <class Function>
Function GlFunction(const char* name)
{
    return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

/// Without these, sprites that are drawn small shimmer. SDL's renderer has no call for them.
void AddReducedCopies(SDL_Texture* texture)
{
    if (SDL_GL_BindTexture(texture, nullptr, nullptr) != 0)
        return;
    const auto generate = GlFunction<PFNGLGENERATEMIPMAPPROC>("glGenerateMipmap");
    const auto set = GlFunction<decltype(&glTexParameterf)>("glTexParameterf");
    if (generate && set) {
        set(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kReducedCopies);
        generate(GL_TEXTURE_2D);
        set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
        set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kSharpnessBias);
    }
    SDL_GL_UnbindTexture(texture);
}

} // namespace

SDL_BlendMode PremultipliedBlend()
{
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_Texture* PageTextures::Colors(Page& page)
{
    Entry& entry = entries_[&page];
    entry.lastFrame = frame_;
    if (!entry.colors) {
        const Bitmap bitmap = entry.loading.valid() ? entry.loading.get() : page.Load();
        entry.width = bitmap.width;
        entry.height = bitmap.height;
        entry.colors = Create(SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
        SDL_UpdateTexture(entry.colors.get(), nullptr, bitmap.pixels.data(), Pitch(bitmap));
        if (page.IsShownReduced())
            AddReducedCopies(entry.colors.get());
    }
    if (const auto patch = page.TakePatch()) {
        const SDL_Rect area{patch->area.x, patch->area.y, patch->area.width, patch->area.height};
        SDL_UpdateTexture(entry.colors.get(), &area, patch->pixels.pixels.data(), Pitch(patch->pixels));
    }
    return entry.colors.get();
}

SDL_Texture* PageTextures::Silhouettes(Page& page)
{
    SDL_Texture* colors = Colors(page);
    Entry& entry = entries_[&page];
    if (!entry.silhouettes) {
        // White, multiplied by the page's alpha. A flash is over too soon for half the resolution to show.
        entry.silhouettes = Create(SDL_TEXTUREACCESS_TARGET, (entry.width + 1) / 2, (entry.height + 1) / 2);
        SDL_SetRenderTarget(&renderer_, entry.silhouettes.get());
        SDL_SetRenderDrawColor(&renderer_, 0xff, 0xff, 0xff, 0xff);
        SDL_RenderClear(&renderer_);
        SDL_SetTextureBlendMode(colors, SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA,
                                                                   SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                                                   SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD));
        SDL_RenderCopy(&renderer_, colors, nullptr, nullptr);
        SDL_SetRenderTarget(&renderer_, nullptr);
    }
    return entry.silhouettes.get();
}

float PageTextures::WarmUp(std::span<Page* const> pages)
{
    int ready = 0;
    int decoding = 0;
    bool tookOne = false;
    for (Page* page : pages) {
        Entry& entry = entries_[page];
        if (entry.colors) {
            ++ready;
        } else if (!entry.loading.valid()) {
            if (decoding++ < kPagesDecodedAtOnce)
                entry.loading = std::async(std::launch::async, [page] { return page->Load(); });
        } else if (!tookOne && entry.loading.wait_for(std::chrono::seconds{0}) == std::future_status::ready) {
            Colors(*page);
            tookOne = true;
        } else {
            ++decoding;
        }
    }
    return pages.empty() ? 1.0f : static_cast<float>(ready) / static_cast<float>(pages.size());
}

SdlPtr<SDL_Texture> PageTextures::Create(SDL_TextureAccess access, int width, int height)
{
    SdlPtr<SDL_Texture> texture(SDL_CreateTexture(&renderer_, kBitmapFormat, access, width, height));
    if (!texture)
        ThrowSdlError("cannot make a texture");
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

void PageTextures::BeginFrame()
{
    ++frame_;
    std::int64_t pixels = 0;
    for (const auto& [page, entry] : entries_)
        pixels += std::int64_t{entry.width} * entry.height;
    if (pixels <= kPixelBudget)
        return;
    const auto oldest = std::ranges::min_element(entries_, {}, [](const auto& item) { return item.second.lastFrame; });
    if (oldest->second.lastFrame + 1 < frame_)
        entries_.erase(oldest);
}

} // namespace qw
