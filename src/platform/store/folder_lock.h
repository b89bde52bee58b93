#pragma once

#include <filesystem>

namespace qw {

/// Holds a folder against other copies of the program. The system lets go when the process ends, however it ends, so
/// a crash leaves no stale lock behind.
class FolderLock {
public:
    /// Creates the folder if need be. Throws if it cannot be used or is already held.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor_ = -1;
};

} // namespace qw
