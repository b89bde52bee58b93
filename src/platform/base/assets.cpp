/*
 * Finds the baked files through the running program's own path, which needs /proc, and reads or
 * lists them.
 */
#include "platform/base/assets.h"

#include "platform/base/content_error.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace qw::Assets {

namespace fs = std::filesystem;

fs::path Path(std::string_view name)
{
    static const fs::path root = fs::read_symlink("/proc/self/exe").parent_path() / "assets";
    return root / name;
}

bool Exists(std::string_view name)
{
    std::error_code ignored;
    return fs::is_regular_file(Path(name), ignored);
}

std::string ReadText(std::string_view name)
{
    std::ifstream file(Path(name), std::ios::binary);
    // On Linux a directory can be opened as a stream, so the stream's state alone does not show
    // that there is a file.
    if (!file || !Exists(name))
        throw ContentError("cannot read " + Path(name).string());
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

std::vector<std::string> List(std::string_view folder, std::string_view ending)
{
    // Joining an empty name leaves a trailing slash, as in "/x/assets/", so the cut below turns
    // "/x/assets/a/b" into "a/b".
    const size_t rootLength = Path("").native().size();
    std::vector<std::string> names;
    std::error_code missing;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Path(folder), missing))
        if (entry.path().native().ends_with(ending))
            names.push_back(entry.path().native().substr(rootLength));
    std::ranges::sort(names);
    return names;
}

} // namespace qw::Assets
