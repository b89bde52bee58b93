/*
 * Runs text, art and sound in turn, copies the other assets, and calls RemoveStale only after all
 * of them have written.
 */
#include "bake/steps.h"

namespace qw::bake {

void BakeAll(const fs::path& assetsFolder, Cache& cache, Output& output)
{
    BakeText(assetsFolder / "text", output);
    BakeArt(assetsFolder / "art", cache, output);
    BakeSound(assetsFolder / "audio", cache, output);

    for (const fs::path& file : FilesBelow(assetsFolder)) {
        const fs::path name = file.lexically_relative(assetsFolder);
        // For "art/a.svg" this is "art", so the step above has dealt with it.
        const fs::path kind = *name.begin();
        if (kind != "art" && kind != "audio" && kind != "text")
            output.Copy(file, name);
    }

    output.RemoveStale();
    if (cache.Misses() > 0)
        cache.Prune();
}

} // namespace qw::bake
