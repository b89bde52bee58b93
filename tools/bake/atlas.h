#pragma once

#include "bake/image.h"

namespace qw::bake {

constexpr int kPageSide = 2048;

/// Pixels by which each sprite's edge is repeated on a page, so that filtering never reaches a neighbour.
constexpr int kExtrusion = 2;
constexpr int kMaxSpriteSide = kPageSide - 2 * kExtrusion;

struct Placement {
    std::size_t page = 0;
    int x = 0, y = 0;
};

/// Pictures packed onto pages, each page cropped to what it holds.
struct Atlas {
    std::vector<Image> pages;
    std::vector<Placement> placements; ///< In the order of the pictures.
};

/// No picture may be larger than a page.
Atlas Pack(const std::vector<Image>& pictures);

} // namespace qw::bake
