#pragma once

#include "bake/bake_error.h"
#include "bake/steps.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

namespace qw::bake {

/// A scratch assets folder, with a cache and an output folder to bake it into.
class BakeFixture : public testing::Test {
protected:
    void Put(const fs::path& name, std::string_view content) const { WriteFile(assets / name, content); }

    /// Returns how many results were not in the cache.
    int Bake() const
    {
        Cache cache(root / "cache");
        Output output(baked);
        BakeAll(assets, cache, output);
        return cache.Misses();
    }

    std::string BakeFailure() const
    {
        try {
            Bake();
        } catch (const BakeError& error) {
            return error.what();
        }
        return "no failure";
    }

    const TempFolder scratch;
    const fs::path& root = scratch.path;
    const fs::path assets = root / "assets";
    const fs::path baked = root / "baked";
};

} // namespace qw::bake
