#include "platform/store/folder_lock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace qw {

FolderLock::FolderLock(const std::filesystem::path& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error) {
        // The folder itself is locked, not a file in it, so that a read-only one can be held too.
        descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (descriptor_ >= 0 && flock(descriptor_, LOCK_EX | LOCK_NB) == 0)
            return;
        error.assign(errno, std::generic_category());
        if (descriptor_ >= 0)
            close(descriptor_);
    }
    const bool held = error == std::errc::operation_would_block;
    throw std::runtime_error(fmt::format("cannot use the save folder {}: {}", folder.string(),
                                         held ? "another copy of the game is running on it" : error.message()));
}

FolderLock::~FolderLock()
{
    close(descriptor_);
}

} // namespace qw
