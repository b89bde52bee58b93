#pragma once

// What the facilities' screens all do alike.

#include "platform/scene/scene_object.h"

namespace qw {

class Image;
class MainManager;

/// Shows or hides a page, and gives its tab the matching look.
void ShowTabPage(Image& tab, SceneObject& page, bool chosen);

/// Tells the player that the wallet does not cover a price.
void RefusePurchase(MainManager& lobby);

/// Makes the picture of something just bought, or put on, jump for joy.
void Celebrate(SceneObject& picture);

} // namespace qw
