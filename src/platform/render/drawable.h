#pragma once

#include "platform/render/draw_list.h"
#include "platform/scene/component.h"

namespace qw {

/// A component that is seen. When a frame is drawn, the live ones are asked in scene order, which therefore settles
/// ties between equal orders. Between drawn frames they cost nothing.
class Drawable : public Component {
    QW_COMPONENT(Drawable, Component)

    SortingLayer sortingLayer = SortingLayer::Default;
    int order = 0;

    /// The list is set to this component's layer and order already. Nothing in the scene may be changed from here.
    virtual void Draw(DrawList& list) = 0;
    /// Whether `Draw` sees to everything below the object too.
    virtual bool DrawsChildren() const { return false; }
};

/// Fills `list` with what the camera sees of the current world, for a view of that many pixels.
void CollectScene(DrawList& list, Vec2 pixels);

} // namespace qw
