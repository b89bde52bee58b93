#pragma once

#include "platform/base/math.h"
#include "platform/content/text_form.h"
#include "platform/render/bitmap.h"

#include <atomic>
#include <string>
#include <string_view>

namespace qw {

class Page;

/// The rim of a nine-sliced sprite that keeps its size when the sprite is stretched, in art pixels.
struct SpriteBorder {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// What the catalogue knows of one sprite.
struct SpriteInfo {
    std::string name;
    Page* page = nullptr;
    Rect uv{};    ///< Its place on the page, 0..1 from the top-left corner.
    Vec2 size{};  ///< In art pixels.
    Vec2 pivot{}; ///< In art pixels from its bottom-left corner, y up.
    SpriteBorder border;
    /// The rim of a tile's art that what is laid on the tile keeps off, in art pixels; none for most sprites.
    SpriteBorder frame;
    PixelRect place; ///< On the page.
    /// Large and without a see-through pixel, so worth drawing unblended. Known once its page has been loaded.
    std::atomic<bool> backdrop = false;
};

/// A picture from the catalogue, or none. As cheap to copy and compare as a pointer; content names one as "items/gold".
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(const SpriteInfo* info) : info_(info) {}

    /// Throws ContentError when there is no such sprite.
    static Sprite Named(std::string_view name);

    explicit operator bool() const { return info_ != nullptr; }
    bool operator==(const Sprite&) const = default;

    const SpriteInfo& Info() const { return info_ ? *info_ : kNone; }
    const std::string& Name() const { return Info().name; }
    /// In art pixels, which are also the interface's pixels.
    Vec2 Size() const { return Info().size; }
    Vec2 Pivot() const { return Info().pivot; }
    const SpriteBorder& Border() const { return Info().border; }
    const SpriteBorder& Frame() const { return Info().frame; }
    bool HasBorder() const { return Border().left + Border().top + Border().right + Border().bottom > 0; }
    /// Its box around its pivot, in world units.
    Rect Bounds() const { return {-Pivot() / kPixelsPerUnit, (Size() - Pivot()) / kPixelsPerUnit}; }

private:
    static const SpriteInfo kNone;

    const SpriteInfo* info_ = nullptr;
};

QW_TEXT_FORM(Sprite, false); // "sheet/id", or "none"

} // namespace qw
