#pragma once

#include "bake/files.h"

namespace qw::bake {

/// Draws a sheet's sprites and assembled rigs as a labelled contact sheet, from the same pixels as the game gets.
void WritePreview(const fs::path& sheetFile, const fs::path& png, double zoom);

} // namespace qw::bake
