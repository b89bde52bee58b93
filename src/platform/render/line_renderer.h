#pragma once

#include "platform/render/drawable.h"

namespace qw {

/// A beam or rope through a row of points.
class LineRenderer : public Drawable {
    QW_COMPONENT(LineRenderer, Drawable)

    std::vector<Vec2> points{Vec2{0.0f}, Vec2{0.0f}};
    /// Otherwise the points move, turn and scale with the object.
    bool worldSpace = true;
    float width = 0.1f;
    /// Drawn pointing right, and stretched along each leg; its left and right borders become the leg's ends. With none,
    /// the line is plain colour.
    Sprite sprite;
    Color color;
    bool additive = false;

    /// Adds points if there are too few.
    void SetPoint(std::size_t index, Vec2 point);

    void Draw(DrawList& list) override;
};

} // namespace qw
