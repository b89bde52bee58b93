#pragma once

#include <limits>

namespace qw {

class Session;

class SceneObject;

bool IsLessonRunning();

/// The guide's pointing hand, which lies on the control that it points at; none in a world without lessons.
const SceneObject* LessonHand();

/// Taps what the guide asks for, until no lesson runs or that many steps are passed. Throws if it cannot be tapped.
void FollowLesson(Session& session, int steps = std::numeric_limits<int>::max());

} // namespace qw
