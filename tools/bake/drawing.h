#pragma once

#include "bake/image.h"

namespace qw::bake {

/// A rectangle in sheet pixels, relative to a sprite's origin, y down.
struct Box {
    double x = 0, y = 0, width = 0, height = 0;
};

/// The vector picture of one sprite, ready to be rasterised.
class Drawing {
public:
    /// `content` is what goes between the tags of an <svg> element.
    explicit Drawing(std::string content) : content(std::move(content)) {}

    /// What lies in `box`, stretched over that many pixels.
    Image Render(Box box, int width, int height) const;

    /// A box with whole coordinates that holds all the ink with a little to spare; of no size if there is no ink.
    Box RoughBounds() const;

private:
    std::string content;
};

} // namespace qw::bake
