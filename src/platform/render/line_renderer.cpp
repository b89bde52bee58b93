/*
 * Draws a line as one separate rectangle for each pair of neighbouring points, so fewer than two
 * points draw nothing.
 */
#include "platform/render/line_renderer.h"

#include "platform/content/describe.h"

namespace qw {

QW_DESCRIBE(LineRenderer)
{
    QW_FIELDS(points, worldSpace, width, sprite, color, additive);
}

void LineRenderer::SetPoint(std::size_t index, Vec2 point)
{
    // Any gap is filled with the new point: with two points, setting index 4 makes points 2 to 4
    // equal.
    if (index >= points.size())
        points.resize(index + 1, point);
    points[index] = point;
}

void LineRenderer::Draw(DrawList& list)
{
    const Affine space = worldSpace ? Affine{} : Object().Matrix();
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 along = Normalized(points[i] - points[i - 1]);
        // Puts the origin at the leg's start with x along it.
        const Affine leg = space * Affine{along, {-along.y, along.x}, points[i - 1]};
        const Rect area{{0, -width / 2}, {glm::distance(points[i - 1], points[i]), width / 2}};
        if (sprite)
            list.AddSliced(sprite, leg, area, width / sprite.Size().y, {color, additive});
        else
            list.AddRect(leg, area, {color, additive});
    }
}

} // namespace qw
