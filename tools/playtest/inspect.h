#pragma once

#include <span>
#include <string>
#include <vector>

namespace qw {

/// What a reader would find wrong with the labels that are shown now, a line each: empty, a missing glyph, too big for
/// its box, or too small to read. Labels at the paths of `mayBeEmpty` need not say anything.
std::vector<std::string> InspectLabels(std::span<const std::string> mayBeEmpty);

/// The controls that can be tapped now but are smaller than a fingertip, a line each.
std::vector<std::string> InspectTouchTargets();

} // namespace qw
