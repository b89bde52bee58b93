/*
 * Converts between straight-alpha images and cairo's ARGB32 surfaces, whose pixels are 32-bit
 * words with alpha on top and colour already multiplied by it. Direct access to the pixels has to
 * be framed by cairo's own calls: flush before reading, mark dirty after writing.
 */
#include "bake/canvas.h"

#include <algorithm>
#include <stdexcept>

namespace qw::bake {

Canvas::Canvas(int width, int height)
    : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy),
      context(cairo_create(surface.get()), cairo_destroy)
{
    // A context created on a failed surface carries that surface's error, so one check covers
    // both.
    if (const cairo_status_t status = cairo_status(Context()))
        throw std::runtime_error(cairo_status_to_string(status));
}

Canvas::Canvas(const Image& image) : Canvas(image.Width(), image.Height())
{
    for (int y = 0; y < image.Height(); ++y) {
        std::uint32_t* row = Row(y);
        for (int x = 0; x < image.Width(); ++x) {
            const Pixel pixel = image.At(x, y);
            const std::uint32_t alpha = pixel.a;
            // Red 200 at alpha 128 is stored as 200 * 128 / 255 = 100.
            row[x] = alpha << 24 | pixel.r * alpha / 255 << 16 | pixel.g * alpha / 255 << 8 | pixel.b * alpha / 255;
        }
    }
    cairo_surface_mark_dirty(Surface());
}

Image Canvas::ToImage() const
{
    cairo_surface_flush(Surface());
    Image image(cairo_image_surface_get_width(Surface()), cairo_image_surface_get_height(Surface()));
    for (int y = 0; y < image.Height(); ++y) {
        const std::uint32_t* row = Row(y);
        for (int x = 0; x < image.Width(); ++x) {
            const std::uint32_t alpha = row[x] >> 24;
            // Nothing can be divided by zero alpha; the pixel stays all zero, as the image was
            // created.
            if (alpha == 0)
                continue;
            const auto channel = [&](int shift) {
                // Adding half of alpha rounds to nearest: the stored 100 at alpha 128 comes back
                // as 199, not 200, because the first division dropped a fraction.
                return std::uint8_t(std::min(255u, ((row[x] >> shift & 0xff) * 255 + alpha / 2) / alpha));
            };
            image.At(x, y) = {channel(16), channel(8), channel(0), std::uint8_t(alpha)};
        }
    }
    return image;
}

std::uint32_t* Canvas::Row(int y) const
{
    const std::ptrdiff_t stride = cairo_image_surface_get_stride(Surface());
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(Surface()) + y * stride);
}

} // namespace qw::bake
