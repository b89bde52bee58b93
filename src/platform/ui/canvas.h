#pragma once

#include "platform/render/drawable.h"

namespace qw {

/// A screen canvas covers the view wherever the camera goes. A world canvas stays where it is put; give it a scale of
/// 0.01. A canvas inside another only gives its part a sorting layer and order of its own.
QW_ENUM(CanvasSpace, Screen, World);

/// The top of a tree of widgets, which it draws in sibling order. Sprites and particles among them are drawn in their
/// turn too, by their own orders among themselves.
class Canvas : public Drawable {
    QW_COMPONENT(Canvas, Drawable)

    Canvas() { sortingLayer = SortingLayer::Interface; }

    CanvasSpace space = CanvasSpace::Screen;

    bool IsNested() const;
    void FollowCamera();

    void OnEnable() override;
    void OnDisable() override;
    void Draw(DrawList& list) override;
    bool DrawsChildren() const override { return true; }
};

} // namespace qw
