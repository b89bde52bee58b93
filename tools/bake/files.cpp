/*
 * Reads, writes and lists files for the baker, turning failed reads and writes into a BakeError
 * that names the file.
 */
#include "bake/files.h"

#include "bake/bake_error.h"

#include <algorithm>
#include <fstream>

namespace qw::bake {

std::string ReadFile(const fs::path& file)
{
    std::error_code error;
    const auto size = fs::file_size(file, error);
    std::string content(error ? 0 : size, '\0');
    std::ifstream in(file, std::ios::binary);
    // An empty file passes, since reading zero bytes succeeds; a file that shrank after its size
    // was taken does not.
    if (error || !in.read(content.data(), std::ssize(content)))
        throw BakeError(file, "cannot be read");
    return content;
}

void WriteFile(const fs::path& file, std::string_view content)
{
    // Made absolute because a bare file name has an empty parent path.
    fs::create_directories(fs::absolute(file).parent_path());
    std::ofstream out(file, std::ios::binary);
    // Without the flush, a full disk might show only in the destructor, which reports nothing.
    if (!out.write(content.data(), std::ssize(content)).flush())
        throw BakeError(file, "cannot be written");
}

std::vector<fs::path> FilesBelow(const fs::path& folder, std::string_view extension)
{
    std::vector<fs::path> files;
    if (!fs::is_directory(folder))
        return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const fs::path& path = entry.path();
        const bool hidden = path.filename().string().starts_with('.');
        if (entry.is_regular_file() && !hidden && (extension.empty() || path.extension() == extension))
            files.push_back(path);
    }
    // Directory iteration has no specified order; sorting makes the result repeatable.
    std::ranges::sort(files);
    return files;
}

} // namespace qw::bake
