#pragma once

#include "bake/files.h"

#include <mutex>
#include <unordered_set>

namespace qw::bake {

/// The folder of baked assets that the game reads. Files that are already right are left untouched, and the others
/// are replaced in one step. Names are relative to the folder. Threads may share it.
class Output {
public:
    /// Refuses a folder that holds anything but an earlier bake, because `RemoveStale` would empty it.
    explicit Output(fs::path folder);

    void Copy(const fs::path& source, const fs::path& name);
    void Write(std::string_view content, const fs::path& name);

    /// Deletes whatever this run has neither copied nor written.
    void RemoveStale() const;

private:
    fs::path Claim(const fs::path& name);

    fs::path folder;
    std::mutex mutex;
    std::unordered_set<std::string> claimed;
};

} // namespace qw::bake
