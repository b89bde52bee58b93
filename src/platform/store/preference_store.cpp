#include "platform/store/preference_store.h"

#include "platform/base/log.h"
#include "platform/store/preference_file.h"

#include <fmt/format.h>

#include <cstdlib>
#include <stdexcept>

namespace qw {
namespace {

constexpr int kFramesBetweenRetries = 60;

std::filesystem::path PathFromEnvironment(const char* variable)
{
    const char* value = std::getenv(variable);
    return value ? value : "";
}

} // namespace

PreferenceStore::PreferenceStore() : System(Phase::Store) {}

PreferenceStore::PreferenceStore(const std::filesystem::path& folder)
    : System(Phase::Store), file_(std::make_unique<PreferenceFile>(folder))
{
    values_ = file_->Read(unreadable_);
    copyIsCurrent_ = file_->ReadCopiedTheFile();
    // Nothing is written over the file until its copy lies beside the log that went without it.
    if (file_->OwesCopyBesideLog())
        KeepDamagedCopy();
    if (unreadable_.empty())
        return;
    const std::string more = unreadable_.size() > 1 ? fmt::format(", and {} more", unreadable_.size() - 1) : "";
    Log::Report(fmt::format("the save is damaged (\"{}\" holds no value of its type{}); those keys read as empty",
                            unreadable_.front(), more));
    // The rows go once the copy exists, so that the next run neither reports them nor copies the file again.
    KeepDamagedCopy();
}

PreferenceStore::~PreferenceStore()
{
    Commit();
}

std::filesystem::path PreferenceStore::UserFolder(std::string_view application)
{
    if (const auto data = PathFromEnvironment("XDG_DATA_HOME"); data.is_absolute())
        return data / application;
    // A home that is not there is not made: it may be a disk that is not mounted, or a name that is wrong.
    if (const auto home = PathFromEnvironment("HOME"); !home.empty() && std::filesystem::is_directory(home))
        return home / ".local/share" / application;
    throw std::runtime_error("there is no home folder to save in; name a folder with --save-dir");
}

const PreferenceValue* PreferenceStore::Find(std::string_view key) const
{
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
}

void PreferenceStore::Set(std::string_view key, PreferenceValue value)
{
    // A save writes a thousand keys of which a handful have changed.
    if (const PreferenceValue* held = Find(key); held && *held == value)
        return;
    if (file_)
        uncommitted_.insert_or_assign(std::string(key), value);
    values_.insert_or_assign(std::string(key), std::move(value));
}

void PreferenceStore::Run()
{
    if (!failing_ || --framesUntilRetry_ <= 0)
        Commit();
}

bool PreferenceStore::Commit()
{
    if (uncommitted_.empty() && unreadable_.empty() && !copyOwed_)
        return true;
    if (!WriteToDisk(uncommitted_))
        return false;
    uncommitted_.clear();
    return true;
}

void PreferenceStore::KeepDamagedCopy()
{
    // A copy that was kept since the last write holds what is on disk already.
    if (!file_ || copyIsCurrent_)
        return;
    copyOwed_ = true;
    WriteToDisk({});
}

std::vector<std::filesystem::path> PreferenceStore::TakeDamagedCopies()
{
    return file_ ? file_->TakeCopiesMade() : std::vector<std::filesystem::path>();
}

bool PreferenceStore::WriteToDisk(const PreferenceMap& changes)
{
    try {
        // With no file there is nothing to keep, and waiting for its copy would hold up every save.
        if (copyOwed_ && file_->Exists()) {
            Log::Report(fmt::format("a copy of the damaged save is kept as {}", file_->CopyAside().string()));
            copyIsCurrent_ = true;
        }
        copyOwed_ = false;
        if (!changes.empty() || !unreadable_.empty()) {
            file_->Write(changes, unreadable_);
            unreadable_.clear();
            // Dropping the unreadable rows takes nothing from the file that the copy lacks, so a reader that finds
            // their keys missing next needs no second copy.
            copyIsCurrent_ = copyIsCurrent_ && changes.empty();
        }
    } catch (const std::runtime_error& error) {
        if (!failing_)
            Log::Report(fmt::format("cannot save, and will keep trying: {}", error.what()));
        failing_ = true;
        framesUntilRetry_ = kFramesBetweenRetries;
        return false;
    }
    if (failing_)
        Log::Report("saving works again");
    failing_ = false;
    return true;
}

} // namespace qw
