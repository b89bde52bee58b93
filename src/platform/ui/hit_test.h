#pragma once

#include "platform/scene/scene_object.h"

#include <optional>
#include <vector>

namespace qw {

/// The frontmost object that takes touches at a screen point; none where a touch would reach the world.
SceneObject* TopmostAt(Vec2 point);

/// A screen point at which a finger lands on `object` or on something inside it: its centre if that is free. None if it
/// is hidden, covered, off the screen or scrolled out of view.
std::optional<Vec2> FindTouchPoint(const SceneObject& object);

/// Whether `front` is drawn over `back`: by the sorting layers and orders of their canvases, then by their places in
/// the scene.
bool DrawsOver(const SceneObject& front, const SceneObject& back);

/// Every button, trigger and text field that a finger could work now.
std::vector<SceneObject*> ListTappable();

} // namespace qw
