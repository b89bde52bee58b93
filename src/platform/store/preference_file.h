#pragma once

#include "platform/store/folder_lock.h"
#include "platform/store/preference_value.h"

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace qw {

class Database;

/// The disk side of the preference store: one SQLite table in a locked folder. Every operation throws
/// std::runtime_error on failure and may simply be tried again.
class PreferenceFile {
public:
    static constexpr const char* kName = "preferences.db";

    explicit PreferenceFile(const std::filesystem::path& folder);
    ~PreferenceFile();

    /// False until the first write.
    bool Exists() const { return std::filesystem::exists(path_); }
    /// Everything stored. A file that is no sound database is moved aside, reported, and reads as empty. The keys of
    /// rows that hold no value of their type are left out and listed in `unreadable`. A log that does not go on from
    /// the file is moved aside with a copy of the file, reported, and the file read without it.
    PreferenceMap Read(std::vector<std::string>& unreadable);
    /// Removes the rows of `dropped` and stores all of the changes, or does none of it.
    void Write(const PreferenceMap& changes, const std::vector<std::string>& dropped = {});
    /// Copies the file and its log, as they are, to a name not yet taken, and returns that.
    std::filesystem::path CopyAside();
    /// Whether the last read left a copy of the file as it now lies on disk: a log that did not belong went aside
    /// with one.
    bool ReadCopiedTheFile() const { return readCopiedTheFile_; }
    /// A log that did not belong went aside without the copy of its file, for lack of room; `CopyAside` puts the copy
    /// beside it.
    bool OwesCopyBesideLog() const { return !logWithoutItsFile_.empty(); }
    /// The copies made, moved aside or copied, since the last call: whole names, oldest first.
    std::vector<std::filesystem::path> TakeCopiesMade() { return std::exchange(copiesMade_, {}); }

private:
    PreferenceMap ReadOrSetAside(std::vector<std::string>& unreadable);
    PreferenceMap ReadEvenIfWriteProtected(std::vector<std::string>& unreadable) const;
    std::filesystem::path MoveAside();
    void SetLogAside(const std::string& why);
    /// A log set aside on a full disk by a run that ended before there was room for its file's copy.
    void FindCopyOwedByAnEarlierRun();
    void Create() const;
    std::filesystem::path UnusedName() const;

    FolderLock lock_;
    std::filesystem::path path_;
    std::unique_ptr<Database> writer_;
    std::vector<std::filesystem::path> copiesMade_;
    bool readCopiedTheFile_ = false;
    /// Where the copy of the file goes that a log set aside still lacks.
    std::filesystem::path logWithoutItsFile_;
    /// Of the last state written.
    int mark_ = 0;
};

} // namespace qw
