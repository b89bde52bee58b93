/*
 * Places the children of an object in a line or a grid. An Arrange collects its Items, measures
 * their content, passes that to Accommodate, which may resize the object, and then centres the
 * items in the area it returns. Measuring must come first, because the area depends on the
 * object's final size.
 */
#include "platform/ui/layout.h"

#include "platform/content/describe.h"
#include "platform/ui/geometry.h"

#include <algorithm>

namespace qw {

QW_DESCRIBE(Layout)
{
    QW_FIELDS(padding, spacing, gravity, fitWidth, fitHeight, minSize);
}

QW_DESCRIBE(IgnoreLayout) {}

QW_DESCRIBE(LineLayout)
{
    QW_FIELDS(stretch);
}

QW_DESCRIBE(HorizontalLayout) {}

QW_DESCRIBE(VerticalLayout) {}

QW_DESCRIBE(GridLayout)
{
    QW_FIELDS(cellSize, columns, centerLastRow);
}

std::vector<SceneObject*> Layout::Items() const
{
    std::vector<SceneObject*> items = Object().Children();
    std::erase_if(items, [](const SceneObject* child) { return !child->IsActiveSelf() || child->Get<IgnoreLayout>(); });
    return items;
}

Rect Layout::Accommodate(Vec2 content)
{
    const Vec2 fitted = glm::max(content + 2.0f * padding, minSize);
    const Vec2 size = Object().Size();
    Resize(Object(), {fitWidth ? fitted.x : size.x, fitHeight ? fitted.y : size.y});
    // Room is read again after the resize. With a room of 280, content of 200 and a gravity of
    // 0.5, the content starts 40 inside the padding.
    const Vec2 corner = Object().LocalRect().min + padding + (Room() - content) * gravity.min;
    return {corner, corner + content};
}

void LineLayout::ArrangeAlong(int axis)
{
    const int across = 1 - axis;
    const std::vector<SceneObject*> items = Items();
    Vec2 content{0.0f};
    for (SceneObject* item : items) {
        if (stretch) {
            Vec2 size = item->Size();
            size[across] = Room()[across];
            Resize(*item, size);
        }
        // The child is arranged after it is stretched and before it is measured, since its own
        // layout may change its size.
        ArrangeNow(*item);
        content[axis] += item->Size()[axis] + (item == items.front() ? 0.0f : spacing[axis]);
        content[across] = std::max(content[across], item->Size()[across]);
    }

    const Rect area = Accommodate(content);
    float used = 0.0f;
    for (SceneObject* item : items) {
        const Vec2 size = item->Size();
        Vec2 corner = area.min + (content - size) * gravity.min;
        // Heights of 30 and 50 with a spacing of 10 put the lower edges 30 and 90 below the top.
        corner[axis] = axis == 0 ? area.min.x + used : area.max.y - used - size.y;
        CenterInParent(*item, corner + size * 0.5f);
        used += size[axis] + spacing[axis];
    }
}

void GridLayout::Validate() const
{
    // Arrange divides by the pitch, so it must not be zero.
    Expect(cellSize.x + spacing.x > 0.0f && cellSize.y + spacing.y > 0.0f, "cells that take up room");
    Expect(columns >= 0, "columns of 0 or more");
}

void GridLayout::Arrange()
{
    const std::vector<SceneObject*> items = Items();
    const Vec2 pitch = cellSize + spacing;
    const int count = static_cast<int>(items.size());
    // Spacing is added because a row has one gap fewer than cells. Cells of 100 with gaps of 10
    // fit three to 320; the extra half keeps rounding from losing the third.
    const int perRow = columns > 0 ? columns : std::max(1, static_cast<int>((Room().x + spacing.x + 0.5f) / pitch.x));
    const int rows = (count + perRow - 1) / perRow;

    const Rect area = Accommodate(glm::max(Vec2(perRow, rows) * pitch - spacing, 0.0f));
    const Vec2 first{area.min.x + cellSize.x * 0.5f, area.max.y - cellSize.y * 0.5f};
    for (int i = 0; i < count; ++i) {
        const int row = i / perRow;
        // Seven items at three a row leave two places empty, so the last one moves in by one cell.
        const float indent = centerLastRow && row == rows - 1 ? 0.5f * (rows * perRow - count) : 0.0f;
        CenterInParent(*items[i], first + Vec2(i % perRow + indent, -row) * pitch);
    }
}

} // namespace qw
