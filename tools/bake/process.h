#pragma once

#include "bake/files.h"

namespace qw::bake {

/// Runs a program with exactly these arguments (no shell reads them) and returns all that it printed, which is also
/// left in `logFile`. Throws `std::runtime_error` if it cannot be started or does not end well.
std::string RunProgram(std::vector<std::string> arguments, const fs::path& logFile);

} // namespace qw::bake
