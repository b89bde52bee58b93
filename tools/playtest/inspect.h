#pragma once

#include <span>
#include <string>
#include <vector>

namespace qw {

class Text;

/// What a reader would find wrong with the labels that are shown now, a line each: empty, a missing glyph, too big for
/// its box, or too small to read. Labels at the paths of `mayBeEmpty` need not say anything.
std::vector<std::string> InspectLabels(std::span<const std::string> mayBeEmpty);

/// The shown labels that lie on another label, a badge or a control that is not their own, that run off the screen or
/// out of the frame of their tile (numbers), and the controls that show behind other controls; a line each.
std::vector<std::string> InspectOverlaps();

/// How well a label's colour stands out from what is drawn behind its letters, seen on the screen without it: the
/// ratio of their relative luminances (each plus 0.05), from 1 to 21. Throws if it shows nothing on the screen.
double ContrastBehind(Text& label);

/// The controls that can be tapped now but are smaller than a fingertip, a line each.
std::vector<std::string> InspectTouchTargets();

} // namespace qw
