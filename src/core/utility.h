#pragma once

#include "platform/scene/scene_object.h"

/// Searches of the scene tree, with which objects find their own parts while they set themselves up.
namespace qw::Utility {

/// The first descendant of that name, depth first, hidden or not; none if there is none.
inline SceneObject* FindDescendentTransform(const SceneObject& searchTransform, std::string_view descendantName)
{
    return searchTransform.FindDescendant(descendantName);
}

/// A slot for each direct child: the active ones in order, then an empty slot for each of the others.
std::vector<SceneObject*> GetFirstChildren(const SceneObject& parent);

} // namespace qw::Utility
