#pragma once

#include "bake/files.h"
#include "bake/fingerprint.h"

#include <atomic>
#include <functional>

namespace qw::bake {

/// Keeps baked results by the fingerprint of their inputs, one folder each. An entry appears whole or not at all, so
/// any number of threads and bakers may share one cache.
class Cache {
public:
    explicit Cache(fs::path folder);

    /// The folder that holds the result. If there is none yet, `make` is first given an empty folder to fill.
    fs::path Fetch(const Fingerprint& inputs, const std::function<void(const fs::path& folder)>& make);

    /// How many results had to be made.
    int Misses() const { return misses; }

    /// Drops the entries that nobody has fetched for a week.
    void Prune() const;

private:
    fs::path folder;
    std::atomic<int> misses = 0;
};

} // namespace qw::bake
