/*
 * Each target path is first claimed, which refuses a second claim of it, then compared with what
 * is there; only a difference leads to a draft that is renamed over the target. `RemoveStale`
 * deletes what was not claimed. It must therefore run after the last `Copy` and `Write`, and it
 * reads the set without the lock.
 */
#include "bake/output.h"

#include "bake/bake_error.h"

namespace qw::bake {
namespace {

constexpr std::string_view kMarkerName = ".baked";

fs::path DraftOf(const fs::path& file)
{
    return file.string() + ".draft";
}

} // namespace

Output::Output(fs::path folder) : folder(std::move(folder))
{
    const fs::path marker = this->folder / kMarkerName;
    if (fs::exists(marker))
        return;
    if (!FilesBelow(this->folder).empty())
        throw BakeError(this->folder, "holds files that were not baked; expected an empty or new folder");
    WriteFile(marker, "");
}

void Output::Copy(const fs::path& source, const fs::path& name)
{
    const fs::path file = Claim(name);
    const auto stamp = fs::last_write_time(source);
    std::error_code missing;
    // For a missing file this overload returns the earliest time instead of throwing, so the sizes
    // are not compared.
    if (fs::last_write_time(file, missing) == stamp && fs::file_size(file) == fs::file_size(source))
        return;
    WriteFile(DraftOf(file), ReadFile(source));
    // Stamped before the rename, so that the final name appears with the time that the next run
    // compares.
    fs::last_write_time(DraftOf(file), stamp);
    fs::rename(DraftOf(file), file);
}

void Output::Write(std::string_view content, const fs::path& name)
{
    const fs::path file = Claim(name);
    if (fs::exists(file) && ReadFile(file) == content)
        return;
    WriteFile(DraftOf(file), content);
    fs::rename(DraftOf(file), file);
}

void Output::RemoveStale() const
{
    for (const fs::path& file : FilesBelow(folder))
        if (!claimed.contains(file.string()))
            fs::remove(file);
}

fs::path Output::Claim(const fs::path& name)
{
    fs::path file = folder / name;
    const std::scoped_lock lock(mutex);
    if (!claimed.insert(file.string()).second)
        throw BakeError(name, "would be made from two different sources");
    return file;
}

} // namespace qw::bake
