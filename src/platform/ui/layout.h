#pragma once

#include "platform/ui/arranger.h"

namespace qw {

/// Places the shown children of its object, in sibling order. A child's scale is left aside.
class Layout : public Arranger {
    QW_COMPONENT(Layout, Arranger)

    /// Kept free at the sides, and at the top and bottom.
    Vec2 padding{0.0f};
    Vec2 spacing{0.0f};
    /// Where the children gather when there is room to spare: `center`, `top-left` and so on.
    Anchor gravity;
    /// Make the object as wide, or as high, as its content.
    bool fitWidth = false;
    bool fitHeight = false;
    /// Fitting goes no smaller than this.
    Vec2 minSize{0.0f};

protected:
    std::vector<SceneObject*> Items() const;
    /// The size inside the padding.
    Vec2 Room() const { return Object().Size() - 2.0f * padding; }
    /// Fits the object to content of that size, as far as asked, and returns where the content lies.
    Rect Accommodate(Vec2 content);
};

/// Keeps its object, a background for example, out of its parent's layout.
class IgnoreLayout : public Component {
    QW_COMPONENT(IgnoreLayout, Component)
};

/// Children in one line.
class LineLayout : public Layout {
    QW_COMPONENT(LineLayout, Layout)

    /// Gives the children the whole breadth of the line.
    bool stretch = false;

protected:
    void ArrangeAlong(int axis);
};

/// Left to right.
class HorizontalLayout : public LineLayout {
    QW_COMPONENT(HorizontalLayout, LineLayout)

protected:
    void Arrange() override { ArrangeAlong(0); }
};

/// Top to bottom.
class VerticalLayout : public LineLayout {
    QW_COMPONENT(VerticalLayout, LineLayout)

protected:
    void Arrange() override { ArrangeAlong(1); }
};

/// Rows of equal cells from the top left, with a child in the middle of each.
class GridLayout : public Layout {
    QW_COMPONENT(GridLayout, Layout)

    Vec2 cellSize{100.0f};
    /// 0: as many as fit.
    int columns = 0;
    /// A last row that is not full lies in the middle.
    bool centerLastRow = false;

    void Validate() const override;

protected:
    void Arrange() override;
};

} // namespace qw
