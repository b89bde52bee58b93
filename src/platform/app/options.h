#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace qw {

/// What the player asked for on the command line.
struct Options {
    bool fullscreen = false;
    /// Empty for the user's data folder.
    std::filesystem::path saveDir;
    /// The answer to --help or --version: print it, and do not start the game.
    std::optional<std::string> reply;
};

struct ProgramInfo {
    std::string name;
    std::string version;
    std::string description;
};

/// `arguments` begins with the program's own name. Throws, with one line of explanation, when they make no sense.
Options ParseOptions(std::span<const char* const> arguments, const ProgramInfo& program);

} // namespace qw
