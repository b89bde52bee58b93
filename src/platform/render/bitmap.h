#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace qw {

/// A block of pixels counted from a picture's top-left corner.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// Pixels in memory, top row first, each 0xAARRGGBB with the colour already multiplied by the alpha.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    Bitmap() = default;
    Bitmap(int width, int height) : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

    std::uint32_t& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    bool IsOpaque(PixelRect area) const;
    Bitmap Cut(PixelRect area) const;
};

/// Throws ContentError when the file is missing or is no picture.
Bitmap LoadPng(const std::filesystem::path& file);
/// Writes the colours as they look over black. Throws when the file cannot be written.
void SavePng(const Bitmap& bitmap, const std::filesystem::path& file);

} // namespace qw
