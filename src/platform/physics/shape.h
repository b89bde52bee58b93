#pragma once

#include "platform/base/math.h"

#include <array>
#include <optional>

namespace qw {

/// Where a moving shape first touches another.
struct Impact {
    Vec2 point{0.0f};
    Vec2 normal{0.0f}; ///< Out of the shape that was hit.
    float distance = 0.0f;
};

/// A convex area of the world: a point or four corners, widened by a radius.
struct Shape {
    std::array<Vec2, 4> points{};
    int count = 1;
    float radius = 0.0f;

    static Shape Circle(Vec2 center, float radius) { return {{center}, 1, radius}; }
    static Shape Box(const Rect& rect, const Affine& toWorld = {});

    Rect Bounds() const;
    /// Touching counts.
    bool Overlaps(const Shape& other) const;
    /// Slides this shape along the unit vector `direction`. An overlap at the start is an impact at distance 0.
    std::optional<Impact> Sweep(Vec2 direction, float length, const Shape& obstacle) const;
};

} // namespace qw
