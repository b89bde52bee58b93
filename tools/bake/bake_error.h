#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace qw::bake {

/// A fault in a source asset, worded as the one line that its author sees.
class BakeError : public std::runtime_error {
public:
    BakeError(const std::filesystem::path& file, std::string_view problem)
        : std::runtime_error(fmt::format("{}: {}", file.string(), problem))
    {
    }

    BakeError(const std::filesystem::path& file, int line, std::string_view problem)
        : std::runtime_error(fmt::format("{}:{}: {}", file.string(), line, problem))
    {
    }
};

} // namespace qw::bake
