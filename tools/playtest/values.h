#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qw {

class SceneObject;

// What scripts can name in the running game. A name that means nothing throws.

/// Every object at the end of `path`, shown or not, in scene order. Levels of the path may be left out.
std::vector<SceneObject*> ObjectsAt(std::string_view path);
/// The first of them that is shown, or else the first.
SceneObject& ObjectAt(std::string_view path);
/// The first of them that is shown; none if all are hidden.
SceneObject* FindShown(std::string_view path);

std::string ReadValue(std::string_view name);
void WriteValue(std::string_view name, std::string_view text);
/// Numbers compare as numbers; other texts can only be equal or not.
bool Compare(std::string_view left, std::string_view comparison, std::string_view right);

/// Calls "Class.Operation" and returns its result.
std::string CallOperation(std::string_view name, std::span<const std::string> arguments);

} // namespace qw
