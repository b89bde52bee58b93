/*
 * Holds the pixel work behind Image: PNG files through libpng's simplified interface, bounds,
 * copying and colour bleeding. Pixel is four bytes in RGBA order, which lets libpng read and write
 * the vector directly.
 */
#include "bake/image.h"

#include "bake/bake_error.h"

#include <png.h>

#include <algorithm>

namespace qw::bake {
namespace {

// Scans the 3 x 3 block around the pixel, cut off at the picture's borders. The first of equally
// opaque pixels wins, and an all-transparent block gives a zero pixel.
Pixel MostOpaqueAround(const Image& image, int x, int y)
{
    Pixel best;
    for (int nearY = std::max(y - 1, 0); nearY < std::min(y + 2, image.Height()); ++nearY)
        for (int nearX = std::max(x - 1, 0); nearX < std::min(x + 2, image.Width()); ++nearX)
            if (image.At(nearX, nearY).a > best.a)
                best = image.At(nearX, nearY);
    return best;
}

} // namespace

Image Image::Load(const fs::path& png)
{
    png_image header{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_file(&header, png.c_str()))
        throw BakeError(png, header.message);
    // Set after the header is read, since that call fills in the file's own format; libpng then
    // converts to 8-bit RGBA.
    header.format = PNG_FORMAT_RGBA;
    Image image(int(header.width), int(header.height));
    if (!png_image_finish_read(&header, nullptr, image.pixels.data(), 0, nullptr))
        throw BakeError(png, header.message);
    return image;
}

void Image::Save(const fs::path& png) const
{
    png_image header{.version = PNG_IMAGE_VERSION,
                     .width = png_uint_32(width),
                     .height = png_uint_32(height),
                     .format = PNG_FORMAT_RGBA,
                     .flags = PNG_IMAGE_FLAG_FAST};
    if (!png_image_write_to_file(&header, png.c_str(), 0, pixels.data(), 0, nullptr))
        throw BakeError(png, header.message);
}

PixelRect Image::InkBounds() const
{
    int left = width, top = height, right = 0, bottom = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (At(x, y).a == 0)
                continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    // The right and bottom limits are exclusive, so any ink makes `right` at least 1. Ink in
    // columns 3 to 5 gives 6 - 3 = 3.
    return right == 0 ? PixelRect{} : PixelRect{left, top, right - left, bottom - top};
}

Image Image::Region(PixelRect area) const
{
    Image region(area.width, area.height);
    // With area.x = -2, the first three columns all read column 0. The picture needs at least one
    // pixel, or the clamp has no valid range.
    for (int y = 0; y < area.height; ++y)
        for (int x = 0; x < area.width; ++x)
            region.At(x, y) = At(std::clamp(area.x + x, 0, width - 1), std::clamp(area.y + y, 0, height - 1));
    return region;
}

// Overwrites pixels, alpha included, without blending. Bounds are not checked: the caller must
// keep `other` wholly inside.
void Image::Paste(const Image& other, int x, int y)
{
    for (int row = 0; row < other.height; ++row)
        std::copy_n(&other.At(0, row), other.width, &At(x, y + row));
}

void Image::BleedColour(int reach)
{
    // In `known`, alpha says how far a pixel's colour can be trusted: un-premultiplying faint pixels leaves few bits.
    Image known = *this;
    for (int step = 0; step < reach; ++step) {
        // Reading from a snapshot lets colour spread just one pixel per step; otherwise it would
        // run along the scan direction. With a reach of 2, a lone visible pixel colours the 5 x 5
        // square around it.
        const Image before = known;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (before.At(x, y).a != 0)
                    continue;
                // `known` also receives the alpha, so this pixel can pass its colour on in the
                // next step, while the picture itself stays transparent here.
                const Pixel best = known.At(x, y) = MostOpaqueAround(before, x, y);
                At(x, y) = {best.r, best.g, best.b, 0};
            }
        }
    }
}

} // namespace qw::bake
