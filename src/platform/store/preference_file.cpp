#include "platform/store/preference_file.h"

#include "platform/base/log.h"
#include "platform/store/database.h"
#include "platform/store/preference_store.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <limits>
#include <optional>
#include <random>
#include <utility>

namespace qw {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLogSuffix = "-wal";
constexpr const char* kLogIndexSuffix = "-shm";
/// The files that make up a database: the file itself, its log and the log's index.
constexpr std::array kDatabaseFiles = {"", kLogSuffix, kLogIndexSuffix};
/// Every database file begins with a header this long, and every log with one of kLogHeaderSize.
constexpr uintmax_t kHeaderSize = 100;
constexpr size_t kLogHeaderSize = 32;
constexpr uint32_t kLogMagic = 0x377f0682;
constexpr uint32_t kLogFormat = 3007000;
/// Each frame of a log is a page after a header of this many bytes.
constexpr size_t kFrameHeaderSize = 24;
/// Where a database's first page keeps its user version, which we use as a mark that tells its states apart.
constexpr size_t kMarkOffset = 60;

/// The `type` column: the index of the value's alternative.
enum StoredType { kInt, kFloat, kBool, kText };

fs::path WithSuffix(fs::path path, const char* suffix)
{
    return path += suffix;
}

bool HoldsData(const fs::path& file)
{
    return fs::is_regular_file(file) && fs::file_size(file) > 0;
}

/// The first bytes of a file, fewer if it is shorter.
std::string Head(const fs::path& file, size_t size)
{
    std::string head(size, '\0');
    std::ifstream in(file, std::ios::binary);
    in.read(head.data(), static_cast<std::streamsize>(size));
    head.resize(static_cast<size_t>(in.gcount()));
    return head;
}

uint32_t Word(std::string_view bytes, size_t at, bool bigEndian = true)
{
    uint32_t word = 0;
    for (int byte = 0; byte < 4; ++byte) {
        const auto value = static_cast<uint8_t>(bytes[at + (bigEndian ? byte : 3 - byte)]);
        word = word << 8 | value;
    }
    return word;
}

/// A log whose frames do not go on from the file beside it.
class ForeignLog : public DatabaseError {
public:
    explicit ForeignLog(const std::string& message) : DatabaseError(message, true) {}
};

/// Why the log beside a database cannot be its own, or nothing if it may be. SQLite passes over a log whose header
/// is not sound, and would write over it, so the values in it would be lost in silence.
std::optional<std::string> FaultOfLog(const fs::path& path)
{
    const fs::path log = WithSuffix(path, kLogSuffix);
    if (!HoldsData(log))
        return std::nullopt;
    const std::string header = Head(log, kLogHeaderSize);
    if (header.size() < kLogHeaderSize)
        return "it is too short for a log";
    // The lowest bit of the magic number gives the order of the bytes that the checksum adds up.
    const uint32_t magic = Word(header, 0);
    uint32_t first = 0;
    uint32_t second = 0;
    for (size_t at = 0; at < 24; at += 8) {
        first += Word(header, at, magic & 1) + second;
        second += Word(header, at + 4, magic & 1) + first;
    }
    if ((magic & ~1u) != kLogMagic || Word(header, 4) != kLogFormat || Word(header, 24) != first ||
        Word(header, 28) != second)
        return "it is no log of a database";
    // A database keeps its page size once it has a log, in the 16-bit field at offset 16, where 1 stands for 65536.
    const std::string file = Head(path, kHeaderSize);
    const uint32_t pageSize =
        file.size() < 18 ? 0 : static_cast<uint8_t>(file[16]) << 8 | static_cast<uint8_t>(file[17]);
    if (Word(header, 8) != (pageSize == 1 ? 65536 : pageSize))
        return "its pages are not of the size of the file's";
    return std::nullopt;
}

/// The value of a row, or none if it holds no value of the type that the row names.
std::optional<PreferenceValue> ValueOf(const Database::Statement& row)
{
    if (!row.HoldsInteger(1))
        return std::nullopt;
    const int64_t type = row.Int(1);
    if (type == kText)
        return row.HoldsText(2) ? std::optional<PreferenceValue>(row.Text(2)) : std::nullopt;
    if (type == kFloat && (row.HoldsReal(2) || row.HoldsInteger(2)))
        return static_cast<float>(row.Real(2));
    if (!row.HoldsInteger(2))
        return std::nullopt;
    const int64_t whole = row.Int(2);
    if (type == kBool)
        return whole != 0;
    if (type == kInt && std::in_range<int>(whole))
        return static_cast<int>(whole);
    return std::nullopt;
}

int MarkOf(Database& database)
{
    Database::Statement mark(database, "PRAGMA user_version");
    mark.Step();
    return static_cast<int>(mark.Int(0));
}

/// The mark of the next state: one more than the last, or a new one at random for a file that has none. A log whose
/// first mark is not one more than the file's was not written on top of that file.
int NextMark(int mark)
{
    if (mark == 0)
        return static_cast<int>(std::random_device()() % (1u << 30)) + 1;
    return mark == std::numeric_limits<int>::max() ? mark : mark + 1;
}

/// The mark that the log's first frame of the first page holds, if it has one.
std::optional<int64_t> FirstMarkInLog(const fs::path& log)
{
    const std::string header = Head(log, kLogHeaderSize);
    if (header.size() < kLogHeaderSize)
        return std::nullopt;
    const uint32_t pageSize = Word(header, 8);
    std::ifstream in(log, std::ios::binary);
    std::string frame(kFrameHeaderSize + kMarkOffset + 4, '\0');
    for (std::streamoff at = kLogHeaderSize;; at += kFrameHeaderSize + pageSize) {
        in.seekg(at);
        if (!in.read(frame.data(), static_cast<std::streamsize>(frame.size())))
            return std::nullopt;
        // Frames past the last ones written carry the salt of an earlier turn of the log.
        if (frame.compare(8, 8, header, 16, 8) != 0)
            return std::nullopt;
        if (Word(frame, 0) == 1)
            return Word(frame, kFrameHeaderSize + kMarkOffset);
    }
}

/// Whether what the log adds to the file goes on from it. Every write moves the mark on, so the log of another save
/// begins at another mark, and a file restored from an older copy lies before the start of its log. A file with no
/// mark, from before the marks or never written back from its log, passes.
bool LogFollowsFile(const fs::path& path, Database& database)
{
    const std::string file = Head(path, kHeaderSize);
    const int64_t fileMark = file.size() == kHeaderSize ? Word(file, kMarkOffset) : 0;
    if (fileMark == 0)
        return true;
    const int64_t seen = MarkOf(database);
    if (seen == fileMark)
        return true;
    // The file may have been written back from the log in part, up to any state within it.
    const std::optional<int64_t> first = FirstMarkInLog(WithSuffix(path, kLogSuffix));
    return first && *first - 1 <= fileMark && fileMark <= seen;
}

PreferenceMap ReadRows(const fs::path& path, Database::Access access, std::vector<std::string>& unreadable)
{
    const auto damaged = [&](const char* why) {
        return DatabaseError(fmt::format("{}: {}", path.string(), why), true);
    };

    Database database(path, access);
    if (!LogFollowsFile(path, database))
        throw ForeignLog(fmt::format("{}{}: it is the log of another save, or of a later state than the file",
                                     path.string(), kLogSuffix));
    if (Database::Statement check(database, "PRAGMA integrity_check"); !check.Step() || check.Text(0) != "ok")
        throw damaged("its pages are inconsistent");
    // The very first transaction may have been cut short.
    if (Database::Statement tables(database, "SELECT 1 FROM sqlite_schema"); !tables.Step())
        return {};

    PreferenceMap values;
    unreadable.clear();
    for (Database::Statement rows(database, "SELECT key, type, value FROM preferences"); rows.Step();) {
        if (std::optional<PreferenceValue> value = ValueOf(rows))
            values.insert_or_assign(rows.Text(0), std::move(*value));
        else
            unreadable.push_back(rows.Text(0));
    }
    return values;
}

/// Throws unless each of the files that make up the database is a regular file or absent. Opening a named pipe would
/// wait for a writer for ever, and a link that leads nowhere cannot be opened. A file too short to have a header was
/// not written by a database either: SQLite would take it for a new one, and throw its log away.
void RefuseOddFiles(const fs::path& path)
{
    for (const char* suffix : kDatabaseFiles) {
        const fs::path file = WithSuffix(path, suffix);
        std::error_code error;
        const fs::file_status status = fs::status(file, error);
        if (status.type() == fs::file_type::not_found && !fs::is_symlink(fs::symlink_status(file, error)))
            continue;
        if (error)
            throw DatabaseError(fmt::format("{}: it is no regular file ({})", file.string(), error.message()), true);
        if (!fs::is_regular_file(status))
            throw DatabaseError(fmt::format("{}: it is no regular file", file.string()), true);
    }
    if (!fs::exists(path)) {
        if (HoldsData(WithSuffix(path, kLogSuffix)))
            throw DatabaseError(fmt::format("{}: it is the log of no file", path.string() + kLogSuffix), true);
        return;
    }
    if (const uintmax_t size = fs::file_size(path); size < kHeaderSize)
        throw DatabaseError(
            fmt::format("{}: it is {} for a database", path.string(), size == 0 ? "empty" : "too short"), true);
}

void WriteRows(Database& database, const PreferenceMap& changes, const std::vector<std::string>& dropped, int mark)
{
    database.Execute("BEGIN IMMEDIATE;"
                     "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, type INTEGER NOT NULL, value)");
    database.Execute(fmt::format("PRAGMA user_version = {}", mark).c_str());
    Database::Statement drop(database, "DELETE FROM preferences WHERE key = ?1");
    for (const std::string& key : dropped) {
        drop.Bind(1, key);
        drop.Step();
    }
    Database::Statement put(database, "INSERT INTO preferences VALUES (?1, ?2, ?3) "
                                      "ON CONFLICT (key) DO UPDATE SET type = ?2, value = ?3");
    for (const auto& [key, value] : changes) {
        put.Bind(1, key);
        put.Bind(2, static_cast<int>(value.index()));
        std::visit([&](const auto& held) { put.Bind(3, held); }, value);
        put.Step();
    }
    database.Execute("COMMIT");
}

} // namespace

PreferenceFile::PreferenceFile(const fs::path& folder) : lock_(folder), path_(folder / kName) {}

PreferenceFile::~PreferenceFile() = default;

PreferenceMap PreferenceFile::Read(std::vector<std::string>& unreadable)
{
    try {
        return ReadOrSetAside(unreadable);
    } catch (const std::exception& error) {
        // Damage is set aside by renaming, and the log of a cut-short run is read through an index made beside it.
        const fs::path folder = path_.parent_path();
        if (faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0)
            throw;
        throw SaveFolderNotWritable(
            fmt::format("{}; the save cannot be read or set aside in a folder that may not be written", error.what()),
            folder);
    }
}

PreferenceMap PreferenceFile::ReadOrSetAside(std::vector<std::string>& unreadable)
{
    unreadable.clear();
    readCopiedTheFile_ = false;
    try {
        RefuseOddFiles(path_);
        if (!Exists())
            return {};
        FindCopyOwedByAnEarlierRun();
        if (const std::optional<std::string> fault = FaultOfLog(path_)) {
            SetLogAside(fmt::format("{}{}: {}", path_.string(), kLogSuffix, *fault));
        } else {
            try {
                return ReadEvenIfWriteProtected(unreadable);
            } catch (const ForeignLog& error) {
                SetLogAside(error.what());
            }
        }
        return ReadEvenIfWriteProtected(unreadable);
    } catch (const DatabaseError& error) {
        // A sound file on a troubled disk must stay where it is.
        if (!error.damaged && fs::is_regular_file(path_))
            throw;
        Log::Report(fmt::format("{}; it was moved to {} and a new save begins", error.what(), MoveAside().string()));
        return {};
    }
}

PreferenceMap PreferenceFile::ReadEvenIfWriteProtected(std::vector<std::string>& unreadable) const
{
    // Alone, as the writer holds it, SQLite needs nothing beside the file and its log, and so no room on the disk.
    try {
        return ReadRows(path_, Database::Access::ReadAlone, unreadable);
    } catch (const DatabaseError& error) {
        if (error.damaged)
            throw;
    }
    // The file may not be written.
    try {
        return ReadRows(path_, Database::Access::Read, unreadable);
    } catch (const DatabaseError& error) {
        if (error.damaged || HoldsData(WithSuffix(path_, kLogSuffix)))
            throw;
        return ReadRows(path_, Database::Access::ReadMainFileOnly, unreadable);
    }
}

void PreferenceFile::Write(const PreferenceMap& changes, const std::vector<std::string>& dropped)
{
    // The connection is kept only on success: closing it rolls back, and the next try opens the file afresh.
    std::unique_ptr<Database> writer = std::move(writer_);
    if (!writer) {
        if (!Exists())
            Create();
        writer = std::make_unique<Database>(path_, Database::Access::Write);
        writer->Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
        mark_ = MarkOf(*writer);
    }
    const int mark = NextMark(mark_);
    WriteRows(*writer, changes, dropped, mark);
    mark_ = mark;
    writer_ = std::move(writer);
}

fs::path PreferenceFile::CopyAside()
{
    // The files as they lie on disk, log and all. What SQLite makes of them may be just what is damaged: the log of
    // another save, say, read into this one.
    // A log set aside on a full disk still waits for the copy of its file, which goes beside it.
    const fs::path copy = logWithoutItsFile_.empty() ? UnusedName() : logWithoutItsFile_;
    const std::vector<const char*> suffixes =
        logWithoutItsFile_.empty() ? std::vector(kDatabaseFiles.begin(), kDatabaseFiles.end()) : std::vector{""};
    // The owed copy's name may be a second name of the file itself, which the copy replaces whole.
    const fs::path draft = logWithoutItsFile_.empty() ? copy : WithSuffix(copy, ".new");
    try {
        for (const char* suffix : suffixes) {
            if (const fs::path file = WithSuffix(path_, suffix); fs::exists(file))
                fs::copy_file(file, WithSuffix(draft, suffix));
        }
        if (draft != copy)
            fs::rename(draft, copy);
    } catch (const fs::filesystem_error&) {
        std::error_code ignored;
        for (const char* suffix : suffixes)
            fs::remove(WithSuffix(draft, suffix), ignored);
        throw;
    }
    logWithoutItsFile_.clear();
    copiesMade_.push_back(fs::absolute(copy));
    return copy;
}

void PreferenceFile::Create() const
{
    // SQLite makes an empty file first and writes its header later, and an empty file reads as damage. So the file is
    // made under another name and given its name once it has a header.
    const fs::path draft = fs::path(path_).replace_extension("new.db");
    std::error_code ignored;
    for (const char* suffix : {"", kLogSuffix, kLogIndexSuffix, "-journal"})
        fs::remove(WithSuffix(draft, suffix), ignored);
    Database(draft, Database::Access::Write).Execute("PRAGMA journal_mode = WAL");
    fs::rename(draft, path_);
}

void PreferenceFile::SetLogAside(const std::string& why)
{
    // The log goes, and a copy of the file with it, so that the two can still be read together. The file itself stays,
    // to be read alone; on a full disk the log goes first, and the copy follows with the first write that finds room.
    const fs::path target = UnusedName();
    for (const char* suffix : {kLogSuffix, kLogIndexSuffix}) {
        if (const fs::path file = WithSuffix(path_, suffix); fs::exists(fs::symlink_status(file)))
            fs::rename(file, WithSuffix(target, suffix));
    }
    std::error_code error;
    readCopiedTheFile_ = fs::copy_file(path_, target, error);
    if (!readCopiedTheFile_) {
        // A second name of the file takes no room, and tells a later run that the copy is still owed: nothing is
        // written over the file before it.
        fs::remove(target, error);
        fs::create_hard_link(path_, target, error);
        logWithoutItsFile_ = target;
    }
    copiesMade_.push_back(fs::absolute(readCopiedTheFile_ ? target : WithSuffix(target, kLogSuffix)));
    Log::Report(fmt::format("the save is damaged ({}); the log was moved to {} and the file was loaded without it", why,
                            WithSuffix(target, kLogSuffix).string()));
}

fs::path PreferenceFile::MoveAside()
{
    // A second name of the file that owed its copy holds that file whole now: nobody will write it again.
    logWithoutItsFile_.clear();
    fs::path target = UnusedName();
    for (const char* suffix : {kLogSuffix, kLogIndexSuffix, ""}) {
        // The link itself, if it is one.
        if (const fs::path file = WithSuffix(path_, suffix); fs::exists(fs::symlink_status(file)))
            fs::rename(file, WithSuffix(target, suffix));
    }
    // A link that names one of the save's files by its bare name would lead to the new save that takes that name; it
    // goes on naming what it named, under the name it was moved to.
    for (const char* suffix : kDatabaseFiles) {
        const fs::path moved = WithSuffix(target, suffix);
        if (!fs::is_symlink(fs::symlink_status(moved)))
            continue;
        const fs::path led = fs::read_symlink(moved);
        for (const char* named : kDatabaseFiles) {
            if (led == WithSuffix(path_, named).filename()) {
                fs::remove(moved);
                fs::create_symlink(WithSuffix(target, named).filename(), moved);
                break;
            }
        }
    }
    // With no file, what was kept is its log or its index.
    const auto kept = std::ranges::find_if(
        kDatabaseFiles, [&](const char* suffix) { return fs::exists(fs::symlink_status(WithSuffix(target, suffix))); });
    target = WithSuffix(target, kept == kDatabaseFiles.end() ? "" : *kept);
    copiesMade_.push_back(fs::absolute(target));
    return target;
}

void PreferenceFile::FindCopyOwedByAnEarlierRun()
{
    for (int number = 1;; ++number) {
        const fs::path copy = fs::path(path_).replace_extension(fmt::format("damaged-{}.db", number));
        if (std::ranges::none_of(kDatabaseFiles, [&](const char* suffix) {
                return fs::exists(fs::symlink_status(WithSuffix(copy, suffix)));
            }))
            return;
        std::error_code error;
        if (fs::is_regular_file(fs::symlink_status(copy)) && fs::equivalent(copy, path_, error)) {
            logWithoutItsFile_ = copy;
            return;
        }
    }
}

fs::path PreferenceFile::UnusedName() const
{
    // A number is taken by any of the three: a log kept without its file keeps its number.
    for (int number = 1;; ++number) {
        fs::path name = fs::path(path_).replace_extension(fmt::format("damaged-{}.db", number));
        if (std::ranges::none_of(kDatabaseFiles, [&](const char* suffix) {
                return fs::exists(fs::symlink_status(WithSuffix(name, suffix)));
            }))
            return name;
    }
}

} // namespace qw
