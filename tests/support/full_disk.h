#pragma once

#include <sys/resource.h>

#include <csignal>

namespace qw {

/// While it lives, no file can be written beyond a size, as on a disk that is filling up.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &normal_);
        const rlimit full{bytes, normal_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &normal_); }

private:
    rlimit normal_{};
};

} // namespace qw
