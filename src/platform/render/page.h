#pragma once

#include "platform/render/bitmap.h"

#include <optional>

namespace qw {

/// A picture that many things are cut from: a page of an atlas, or of glyphs. Pages last as long as the program, so
/// draw lists and screens refer to them by address. A screen asks for the pixels when it first has to draw one.
class Page {
public:
    struct Patch {
        PixelRect area;
        Bitmap pixels;
    };

    Page() = default;
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;
    virtual ~Page() = default;

    virtual Bitmap Load() = 0;
    /// Whether what is on it may be shown at less than half its size, and so needs reduced copies.
    virtual bool IsShownReduced() const = 0;
    /// What has been painted since the last call, for a page that fills as the game runs.
    virtual std::optional<Patch> TakePatch() { return std::nullopt; }
};

} // namespace qw
