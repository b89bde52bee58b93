#pragma once

#include "platform/render/bitmap.h"

namespace qw {

/// The current world as the player would see it on a screen of 1920 x 1080, by the game's own renderer. It needs no
/// display; the first call opens an offscreen one, which later calls share. Not for a program that has a window.
Bitmap TakeScreenshot();

/// The same, written to a PNG file. Throws if that fails.
void SaveScreenshot(const std::filesystem::path& file);

} // namespace qw
