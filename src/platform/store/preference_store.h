#pragma once

#include "platform/scene/world.h"
#include "platform/store/preference_value.h"

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qw {

class PreferenceFile;

/// The save can be neither read nor repaired without writing into its folder, which may not be written: a damaged file
/// cannot be set aside, or the log of a run that was cut short cannot be read without an index beside it.
class SaveFolderNotWritable : public std::runtime_error {
public:
    SaveFolderNotWritable(const std::string& why, std::filesystem::path folder)
        : std::runtime_error(why), folder(std::move(folder))
    {
    }

    std::filesystem::path folder;
};

/// Typed values under text keys, kept across runs. Reads and writes touch memory only; whatever a frame has changed
/// reaches the disk as one transaction at its end, so nobody asks for a flush and no save is ever half written.
class PreferenceStore final : public System {
public:
    /// A store that lives and dies in memory.
    PreferenceStore();
    /// The store of a save folder, which is created if need be and held against other copies of the program. A file
    /// that is no sound database is moved aside. A value that is not of its row's type is left out, reported, and a
    /// copy of the file kept. Throws if the folder cannot be used, and SaveFolderNotWritable if the save cannot be
    /// read or set aside without writing into a folder that may not be written.
    explicit PreferenceStore(const std::filesystem::path& folder);
    ~PreferenceStore() override;

    static PreferenceStore& Current() { return World::Current().Service<PreferenceStore>(); }

    /// The application's folder below the user's data folder. Throws if the user has no home folder.
    static std::filesystem::path UserFolder(std::string_view application);

    bool HasKey(std::string_view key) const { return Find(key) != nullptr; }
    const PreferenceValue* Find(std::string_view key) const;
    const PreferenceMap& Values() const { return values_; }

    // The fallback answers for a key that holds nothing, or a value of another type.
    int GetInt(std::string_view key, int fallback = 0) const { return Get(key, fallback); }
    float GetFloat(std::string_view key, float fallback = 0) const { return Get(key, fallback); }
    bool GetBool(std::string_view key, bool fallback = false) const { return Get(key, fallback); }
    std::string GetString(std::string_view key, const std::string& fallback = {}) const { return Get(key, fallback); }

    void Set(std::string_view key, PreferenceValue value);
    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetBool(std::string_view key, bool value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

    /// Commits this frame's writes. After a failure it tries again about once a second.
    void Run() override;
    void OnPause(bool) override { framesUntilRetry_ = 0; }
    /// Commits at once. A failure is reported, leaves the last commit intact and keeps the writes for the next try.
    bool Commit();
    /// The last try to write failed.
    bool IsFailing() const { return failing_; }

    /// Sets aside a copy of what is on disk, for a reader that found it damaged. Nothing is committed until the copy
    /// exists.
    void KeepDamagedCopy();
    /// Where the copies of damaged saves went since the last call, for the player to be told.
    std::vector<std::filesystem::path> TakeDamagedCopies();

private:
    template <class T>
    T Get(std::string_view key, const T& fallback) const
    {
        const T* value = std::get_if<T>(Find(key));
        return value ? *value : fallback;
    }

    bool WriteToDisk(const PreferenceMap& changes);

    PreferenceMap values_;
    PreferenceMap uncommitted_;
    /// Rows on disk that hold no value of their type, to be removed with the next write.
    std::vector<std::string> unreadable_;
    std::unique_ptr<PreferenceFile> file_;
    bool copyOwed_ = false;
    bool copyIsCurrent_ = false;
    bool failing_ = false;
    int framesUntilRetry_ = 0;
};

} // namespace qw
