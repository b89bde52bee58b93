/*
 * Stores each result as a folder named after its fingerprint. Fetch returns an existing entry, or
 * fills a draft folder and renames it into place. The folder's write time serves as the time of
 * last use: Fetch renews it on a hit, and Prune judges age by it.
 */
#include "bake/cache.h"

#include <chrono>
#include <random>
#include <regex>

namespace qw::bake {
namespace {

constexpr std::chrono::days kEntryLifetime{7};

} // namespace

Cache::Cache(fs::path folder) : folder(std::move(folder))
{
    fs::create_directories(this->folder);
}

fs::path Cache::Fetch(const Fingerprint& inputs, const std::function<void(const fs::path&)>& make)
{
    fs::path entry = folder / inputs.Name();
    std::error_code error;
    if (fs::exists(entry)) {
        fs::last_write_time(entry, fs::file_time_type::clock::now(), error);
        return entry;
    }

    // The random suffix keeps bakers of the same entry apart, and a draft in the cache folder
    // itself can be renamed without copying.
    const fs::path draft = folder / fmt::format("{}.draft-{:x}", inputs.Name(), std::random_device{}());
    fs::create_directory(draft);
    try {
        make(draft);
    } catch (...) {
        fs::remove_all(draft, error);
        throw;
    }
    ++misses;

    // Losing the race to another baker is fine: its entry is the same as ours.
    fs::rename(draft, entry, error);
    if (error && !fs::exists(entry))
        throw fs::filesystem_error("cannot store a baked result", entry, error);
    // Does nothing after a successful rename; after a lost race it clears our copy.
    fs::remove_all(draft);
    return entry;
}

void Cache::Prune() const
{
    // The folder is the user's choice and may hold other things.
    const std::regex entryName(".+-[0-9a-f]{16}(\\.draft-.+)?");
    const auto oldest = fs::file_time_type::clock::now() - kEntryLifetime;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        std::error_code error;
        // A failed query yields the earliest possible time, which would look old without the check
        // of the error.
        const bool old = entry.last_write_time(error) < oldest && !error;
        if (old && std::regex_match(entry.path().filename().string(), entryName))
            fs::remove_all(entry, error);
    }
}

} // namespace qw::bake
