#pragma once

#include <limits>

namespace qw {

class Session;

bool IsLessonRunning();

/// Taps what the guide asks for, until no lesson runs or that many steps are passed. Throws if it cannot be tapped.
void FollowLesson(Session& session, int steps = std::numeric_limits<int>::max());

} // namespace qw
