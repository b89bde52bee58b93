#pragma once

#include "platform/scene/scene_object.h"

#include <optional>

namespace qw {

// Screen points run from (0, 0) at the lower left to (1920, 1080).
Vec2 ScreenToWorld(Vec2 point);
Vec2 WorldToScreen(Vec2 point);
/// The middle of the object's rectangle, as a screen point.
Vec2 ScreenCenter(const SceneObject& object);
/// A screen point in the object's own space; none if the object is scaled to nothing.
std::optional<Vec2> ScreenToLocal(const SceneObject& object, Vec2 point);

/// The object's rectangle in its parent's space, leaving its scale and rotation aside.
Rect RectInParent(const SceneObject& object);

// These two leave the object alone when it is there already, so that a layout at rest costs little.
void CenterInParent(SceneObject& object, Vec2 center);
void Resize(SceneObject& object, Vec2 size);

} // namespace qw
