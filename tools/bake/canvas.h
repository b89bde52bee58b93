#pragma once

#include "bake/image.h"

#include <cairo.h>

#include <memory>

namespace qw::bake {

/// A cairo drawing surface, and the way between its premultiplied pixels and an `Image`.
class Canvas {
public:
    Canvas(int width, int height);
    explicit Canvas(const Image& image);

    cairo_t* Context() const { return context.get(); }
    cairo_surface_t* Surface() const { return surface.get(); }
    Image ToImage() const;

private:
    std::uint32_t* Row(int y) const;

    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context;
};

} // namespace qw::bake
