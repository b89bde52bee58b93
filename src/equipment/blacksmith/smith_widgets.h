#pragma once

#include "platform/scene/handle.h"

#include <span>
#include <string>
#include <string_view>

// What the blacksmith's four tabs and the rune forge all do alike.

namespace qw {

class Animator;
class Button;
class Image;
class Text;

/// The parameter of every slot's cover.
inline constexpr std::string_view kCoverOpen = "Open";

/// Writes a value beside the one that an upgrade makes of it, which is shown in green.
void ShowChange(Text& prevText, const std::string& prev, Text& afterText, const std::string& after);
/// Makes the pointers between such values hop.
void PointUp(std::span<const Handle<Animator>> pointers);
/// "3/5", in the warning colour if there is too little.
void ShowStock(Text& text, int owned, int needed);
void ShowPrice(Button& button, Image& image, Text& priceText, float price, bool enabled);

} // namespace qw
