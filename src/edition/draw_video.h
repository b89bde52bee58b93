#pragma once

#include <functional>

namespace qw {

class Component;

/// Runs `reward` once a video has been watched, if `asker` is still there; at once in the advertising-free mode.
void AfterDrawVideo(Component& asker, std::function<void()> reward);

} // namespace qw
