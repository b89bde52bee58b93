#pragma once

#include "bake/files.h"

#include <cstdint>

namespace qw::bake {

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

/// A picture in memory: RGBA with straight alpha, rows from the top.
class Image {
public:
    Image() = default;
    Image(int width, int height) : width(width), height(height), pixels(std::size_t(width) * height) {}

    static Image Load(const fs::path& png);
    void Save(const fs::path& png) const;

    int Width() const { return width; }
    int Height() const { return height; }
    Pixel& At(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[std::size_t(y) * width + x]; }

    /// The smallest rectangle around everything visible; of no size when nothing is.
    PixelRect InkBounds() const;

    /// A copy of `area`. Where that reaches outside the picture, the edge pixels are repeated.
    Image Region(PixelRect area) const;

    void Paste(const Image& other, int x, int y);

    /// Gives the transparent pixels within `reach` of visible ones their colour, which is what filtering blends in.
    void BleedColour(int reach);

private:
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

} // namespace qw::bake
