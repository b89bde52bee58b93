#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qw::bake {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file);
void WriteFile(const fs::path& file, std::string_view content);

/// Every file below `folder` with that extension (".svg"; empty for all), sorted. Hidden files are left out, and a
/// missing folder holds nothing.
std::vector<fs::path> FilesBelow(const fs::path& folder, std::string_view extension = {});

} // namespace qw::bake
