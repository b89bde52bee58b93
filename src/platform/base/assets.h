#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// The baked assets, which lie in the folder "assets" beside the program. Names are relative to it.
namespace qw::Assets {

std::filesystem::path Path(std::string_view name);
bool Exists(std::string_view name);

/// Throws a ContentError if the file cannot be read.
std::string ReadText(std::string_view name);

/// The files below `folder` whose names end in `ending`, sorted. None if there is no such folder.
std::vector<std::string> List(std::string_view folder, std::string_view ending);

} // namespace qw::Assets
