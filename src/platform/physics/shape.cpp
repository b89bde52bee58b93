#include "platform/physics/shape.h"

#include <box2d/b2_distance.h>

namespace qw {
namespace {

constexpr float kTouching = 1e-4f;
constexpr int kMostSweepSteps = 32;

struct Gap {
    float width;    ///< 0 or less for an overlap.
    Vec2 direction; ///< From the first shape to the second; zero if they overlap deeply.
    Vec2 point;     ///< On the second shape.
};

// Box2D's distance search takes bare points, which unlike its polygons may be mirrored or as thin as a line.
Gap GapBetween(const Shape& first, Vec2 firstOffset, const Shape& second)
{
    b2Vec2 points[2][4];
    for (size_t i = 0; i < first.points.size(); ++i) {
        points[0][i].Set(first.points[i].x + firstOffset.x, first.points[i].y + firstOffset.y);
        points[1][i].Set(second.points[i].x, second.points[i].y);
    }
    b2DistanceInput input;
    input.proxyA.Set(points[0], first.count, 0.0f);
    input.proxyB.Set(points[1], second.count, 0.0f);
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    input.useRadii = false;
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);

    const Vec2 from{output.pointA.x, output.pointA.y};
    const Vec2 to{output.pointB.x, output.pointB.y};
    const Vec2 direction = output.distance > kTouching ? (to - from) / output.distance : Vec2{0.0f};
    return {output.distance - first.radius - second.radius, direction,
            to - direction * std::min(second.radius, output.distance)};
}

} // namespace

Shape Shape::Box(const Rect& rect, const Affine& toWorld)
{
    return {{toWorld.Point(rect.min), toWorld.Point({rect.max.x, rect.min.y}), toWorld.Point(rect.max),
             toWorld.Point({rect.min.x, rect.max.y})},
            4};
}

Rect Shape::Bounds() const
{
    Rect bounds{points[0], points[0]};
    for (int i = 1; i < count; ++i)
        bounds = {glm::min(bounds.min, points[i]), glm::max(bounds.max, points[i])};
    return {bounds.min - radius, bounds.max + radius};
}

bool Shape::Overlaps(const Shape& other) const
{
    return GapBetween(*this, Vec2{0.0f}, other).width <= kTouching;
}

std::optional<Impact> Shape::Sweep(Vec2 direction, float length, const Shape& obstacle) const
{
    // Each step goes as far as the line that separates the two, and so can never pass through.
    Impact impact{.normal = -direction};
    for (int step = 0; step < kMostSweepSteps; ++step) {
        const Gap gap = GapBetween(*this, direction * impact.distance, obstacle);
        impact.point = gap.point;
        if (gap.width <= kTouching)
            return impact;
        const float approach = glm::dot(direction, gap.direction);
        if (approach <= 0.0f)
            break;
        impact.normal = -gap.direction;
        impact.distance += gap.width / approach;
        if (impact.distance > length + kTouching)
            break;
    }
    return std::nullopt;
}

} // namespace qw
