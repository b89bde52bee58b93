#include "platform/render/page_textures.h"

#include "platform/render/page.h"

#include <SDL_opengl.h>

#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace qw {
namespace {

/// Blocks of pixels this big or bigger are given back to the system as soon as they are freed.
constexpr int kLargeBlock = 1 << 20;
/// Twenty-four full pages.
constexpr std::int64_t kPixelBudget = std::int64_t{24} * 2048 * 2048;
/// Decoded pages wait for the card, so this many at most are in hand, decoded or not.
constexpr int kPagesDecodedAtOnce = 3;
/// What a slice of warm-up sends to the card: a quarter of a full page took 6 ms with a software driver. Making a
/// page's texture, with its reduced copies, took 10 to 40 ms, and is a slice of its own.
constexpr std::int64_t kPixelsInASlice = std::int64_t{1} << 20;
/// Beyond a quarter of the size, neighbours on a page would bleed into each other.
constexpr int kReducedCopies = 2;
/// Change to the next copy at half size, where smooth sampling begins to skip pixels, and no earlier.
constexpr float kSharpnessBias = -0.5f;

template <class Function>
Function GlFunction(const char* name)
{
    return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

/// Each pixel the mean of four. The colours are premultiplied, so this is right at the edges of shapes too.
Bitmap Halved(const Bitmap& full)
{
    Bitmap half(std::max(1, full.width / 2), std::max(1, full.height / 2));
    for (int y = 0; y < half.height; ++y) {
        const int top = std::min(2 * y, full.height - 1);
        const int bottom = std::min(2 * y + 1, full.height - 1);
        for (int x = 0; x < half.width; ++x) {
            const int left = std::min(2 * x, full.width - 1);
            const int right = std::min(2 * x + 1, full.width - 1);
            const std::uint32_t corners[] = {full.At(left, top), full.At(right, top), full.At(left, bottom),
                                             full.At(right, bottom)};
            std::uint32_t mean = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                std::uint32_t sum = 2;
                for (const std::uint32_t corner : corners)
                    sum += corner >> shift & 0xff;
                mean |= (sum / 4) << shift;
            }
            half.At(x, y) = mean;
        }
    }
    return half;
}

std::vector<Bitmap> Decode(const Page& page, Bitmap full)
{
    std::vector<Bitmap> levels;
    levels.push_back(std::move(full));
    if (page.IsShownReduced())
        for (int copy = 0; copy < kReducedCopies; ++copy)
            levels.push_back(Halved(levels.back()));
    return levels;
}

/// Without reduced copies, sprites that are drawn small shimmer. SDL's renderer has no call for them, and a driver
/// may be slow to make them, so they are made beside the decoding. They are given smallest first, and the full
/// picture's room last, to be filled later: a driver that is given the full picture first may set aside room for it
/// alone, and keep a second copy once the rest arrive.
void AddReducedCopies(SDL_Texture* texture, std::span<const Bitmap> levels)
{
    if (SDL_GL_BindTexture(texture, nullptr, nullptr) != 0)
        return;
    const auto store = GlFunction<decltype(&glPixelStorei)>("glPixelStorei");
    const auto image = GlFunction<decltype(&glTexImage2D)>("glTexImage2D");
    const auto set = GlFunction<decltype(&glTexParameterf)>("glTexParameterf");
    if (store && image && set) {
        set(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLfloat>(levels.size() - 1));
        set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
        set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kSharpnessBias);
        store(GL_UNPACK_ROW_LENGTH, 0);
        store(GL_UNPACK_ALIGNMENT, 4);
        for (auto level = std::ssize(levels) - 1; level >= 0; --level) {
            const Bitmap& copy = levels[level];
            image(GL_TEXTURE_2D, static_cast<GLint>(level), GL_RGBA8, copy.width, copy.height, 0, GL_BGRA,
                  GL_UNSIGNED_INT_8_8_8_8_REV, level == 0 ? nullptr : copy.pixels.data());
        }
    }
    SDL_GL_UnbindTexture(texture);
}

std::int64_t BytesOf(const Bitmap& bitmap)
{
    return std::int64_t{bitmap.width} * bitmap.height * static_cast<std::int64_t>(sizeof(std::uint32_t));
}

} // namespace

SDL_BlendMode PremultipliedBlend()
{
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

PageTextures::PageTextures(SDL_Renderer& renderer) : renderer_(renderer)
{
#ifdef __GLIBC__
    // Pages are decoded on other threads and freed on this one, and otherwise their memory would stay with those
    // threads' heaps: the C library only gives back what it mapped for a block on its own.
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

SDL_Texture* PageTextures::Colors(Page& page)
{
    Entry& entry = entries_[&page];
    entry.lastFrame = frame_;
    if (!entry.colors)
        Begin(entry, entry.loading.valid() ? entry.loading.get() : Decode(page, page.Load()));
    if (!entry.IsWhole())
        Send(entry, std::int64_t{entry.width} * entry.height);
    if (const auto patch = page.TakePatch()) {
        const SDL_Rect area{patch->area.x, patch->area.y, patch->area.width, patch->area.height};
        SDL_UpdateTexture(entry.colors.get(), &area, patch->pixels.pixels.data(), Pitch(patch->pixels));
    }
    return entry.colors.get();
}

void PageTextures::Begin(Entry& entry, Levels levels)
{
    const Bitmap& full = levels.front();
    entry.width = full.width;
    entry.height = full.height;
    entry.colors = Create(SDL_TEXTUREACCESS_STATIC, full.width, full.height);
    if (levels.size() > 1)
        AddReducedCopies(entry.colors.get(), levels);
    entry.bytes = 0;
    for (const Bitmap& level : levels)
        entry.bytes += BytesOf(level);
    entry.unsent = std::move(levels.front());
    entry.rowsSent = 0;
}

std::int64_t PageTextures::Send(Entry& entry, std::int64_t pixels)
{
    const Bitmap& full = entry.unsent;
    const auto wanted = std::max<std::int64_t>(1, pixels / full.width);
    const int rows = static_cast<int>(std::min<std::int64_t>(wanted, full.height - entry.rowsSent));
    const SDL_Rect area{0, entry.rowsSent, full.width, rows};
    SDL_UpdateTexture(entry.colors.get(), &area, &full.pixels[static_cast<std::size_t>(entry.rowsSent) * full.width],
                      Pitch(full));
    entry.rowsSent += rows;
    if (entry.rowsSent == full.height)
        entry.unsent = {};
    return std::int64_t{rows} * full.width;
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
        entry.bytes += std::int64_t{(entry.width + 1) / 2} * ((entry.height + 1) / 2) * 4;
    }
    return entry.silhouettes.get();
}

void PageTextures::Prepare(std::span<Page* const> pages)
{
    for (Page* page : pages)
        if (Entry& entry = entries_[page]; !entry.colors && !entry.loading.valid())
            entry.loading = std::async(std::launch::async, [page] { return Decode(*page, page->Load()); });
    for (Page* page : pages)
        Colors(*page);
}

void PageTextures::Adopt(Page& page, Bitmap pixels)
{
    Entry& entry = entries_[&page];
    if (!entry.colors && !entry.loading.valid())
        entry.loading = std::async(std::launch::async, [&page, pixels = std::move(pixels)]() mutable {
            return Decode(page, std::move(pixels));
        });
}

std::int64_t PageTextures::HeldBytes() const
{
    std::int64_t bytes = 0;
    for (const auto& [page, entry] : entries_)
        bytes += entry.bytes;
    return bytes;
}

float PageTextures::WarmUp(std::span<Page* const> pages, int slices)
{
    int inHand = 0;
    std::int64_t allowance = slices * kPixelsInASlice;
    for (Page* page : pages) {
        Entry& entry = entries_[page];
        if (entry.IsWhole())
            continue;
        if (entry.colors) {
            if (allowance > 0)
                allowance -= Send(entry, allowance);
        } else if (!entry.loading.valid()) {
            if (inHand < kPagesDecodedAtOnce)
                entry.loading = std::async(std::launch::async, [page] { return Decode(*page, page->Load()); });
        } else if (allowance > 0 && entry.loading.wait_for(std::chrono::seconds{0}) == std::future_status::ready) {
            Begin(entry, entry.loading.get());
            allowance -= kPixelsInASlice;
            if (allowance > 0)
                allowance -= Send(entry, allowance);
        }
        if (entry.colors ? !entry.IsWhole() : entry.loading.valid())
            ++inHand;
    }
    const auto whole = std::ranges::count_if(pages, [&](Page* page) { return entries_[page].IsWhole(); });
    return pages.empty() ? 1.0f : static_cast<float>(whole) / static_cast<float>(pages.size());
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
