#pragma once

#include "bake/cache.h"
#include "bake/output.h"

namespace qw::bake {

/// Sheets into atlas pages, the sprite list and rigs.
void BakeArt(const fs::path& artFolder, Cache& cache, Output& output);

/// Effect recipes and ABC tunes into levelled Ogg files.
void BakeSound(const fs::path& audioFolder, Cache& cache, Output& output);

/// The per-topic text files into the one translation table.
void BakeText(const fs::path& textFolder, Output& output);

/// Every step, and a plain copy of the assets that need none.
void BakeAll(const fs::path& assetsFolder, Cache& cache, Output& output);

} // namespace qw::bake
