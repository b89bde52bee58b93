#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <cmath>

namespace qw {

/// A point or direction. x runs right and y up, in the world and in the interface alike.
using Vec2 = glm::vec2;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kPixelsPerUnit = 100.0f;

constexpr float Radians(float degrees)
{
    return degrees * (kPi / 180.0f);
}
constexpr float Degrees(float radians)
{
    return radians * (180.0f / kPi);
}

/// The unit vector at an angle, in degrees counter-clockwise from "right".
inline Vec2 Direction(float degrees)
{
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}
inline float AngleOf(Vec2 direction)
{
    return Degrees(std::atan2(direction.y, direction.x));
}

/// Not a number counts as 0, so 0 / 0 draws an empty gauge.
constexpr float Clamp01(float value)
{
    return value > 0.0f ? (value < 1.0f ? value : 1.0f) : 0.0f;
}

/// The unit vector along `vector`; zero stays zero.
inline Vec2 Normalized(Vec2 vector)
{
    const float length = glm::length(vector);
    return length > 0.0f ? vector / length : Vec2{0.0f};
}

/// A step of at most `distance` that arrives exactly.
inline Vec2 MoveTowards(Vec2 from, Vec2 to, float distance)
{
    return glm::distance(from, to) <= distance ? to : from + Normalized(to - from) * distance;
}

/// Straight (not premultiplied) colour, each channel from 0 to 1.
struct Color {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;

    static constexpr Color White() { return {}; }
    static constexpr Color FromBytes(int r, int g, int b, int a = 255)
    {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

constexpr Color Mix(Color from, Color to, float t)
{
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

/// An upright rectangle.
struct Rect {
    Vec2 min{0.0f}, max{0.0f};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    Vec2 Center() const { return (min + max) * 0.5f; }
    Vec2 Size() const { return max - min; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& o) const
    {
        return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y;
    }
    bool operator==(const Rect&) const = default;
};

/// A 2D transformation, given by where it takes the two axes and the origin.
struct Affine {
    Vec2 x{1.0f, 0.0f}, y{0.0f, 1.0f}, origin{0.0f};

    Vec2 Vector(Vec2 v) const { return {x.x * v.x + y.x * v.y, x.y * v.x + y.y * v.y}; }
    Vec2 Point(Vec2 p) const { return Vector(p) + origin; }
    float Determinant() const { return x.x * y.y - x.y * y.x; }
    Affine operator*(const Affine& inner) const { return {Vector(inner.x), Vector(inner.y), Point(inner.origin)}; }

    /// Only for a determinant other than 0.
    Affine Inverse() const
    {
        const float determinant = Determinant();
        Affine inverse{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant};
        inverse.origin = -inverse.Vector(origin);
        return inverse;
    }

    /// The upright rectangle around the transformed `rect`.
    Rect Bounds(const Rect& rect) const
    {
        return Rect::Around(Point(rect.Center()), glm::abs(x * rect.Size().x) + glm::abs(y * rect.Size().y));
    }
};

} // namespace qw
