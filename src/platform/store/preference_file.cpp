#include "platform/store/preference_file.h"

#include "platform/base/log.h"
#include "platform/store/database.h"

#include <fmt/format.h>

#include <optional>
#include <utility>

namespace qw {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLogSuffix = "-wal";
constexpr const char* kLogIndexSuffix = "-shm";
/// Every database file that holds anything begins with a header this long.
constexpr uintmax_t kHeaderSize = 100;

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

PreferenceMap ReadRows(const fs::path& path, Database::Access access, std::vector<std::string>& unreadable)
{
    const auto damaged = [&](const char* why) {
        return DatabaseError(fmt::format("{}: {}", path.string(), why), true);
    };

    Database database(path, access);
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
/// wait for a writer for ever. A file too short to have a header was not written by a database either.
void RefuseOddFiles(const fs::path& path)
{
    for (const char* suffix : {"", kLogSuffix, kLogIndexSuffix}) {
        const fs::path file = WithSuffix(path, suffix);
        const fs::file_status status = fs::status(file);
        if (fs::exists(status) && !fs::is_regular_file(status))
            throw DatabaseError(fmt::format("{}: it is no regular file", file.string()), true);
    }
    if (const uintmax_t size = fs::exists(path) ? fs::file_size(path) : 0; size > 0 && size < kHeaderSize)
        throw DatabaseError(fmt::format("{}: it is too short for a database", path.string()), true);
}

void WriteRows(Database& database, const PreferenceMap& changes, const std::vector<std::string>& dropped)
{
    database.Execute("BEGIN IMMEDIATE;"
                     "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, type INTEGER NOT NULL, value)");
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
    unreadable.clear();
    try {
        RefuseOddFiles(path_);
        if (!Exists())
            return {};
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
        writer = std::make_unique<Database>(path_, Database::Access::Write);
        writer->Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
    }
    WriteRows(*writer, changes, dropped);
    writer_ = std::move(writer);
}

fs::path PreferenceFile::CopyAside()
{
    fs::path copy = UnusedName();
    const auto copyFrom = [name = fs::absolute(copy).string()](Database& database) {
        Database::Statement vacuum(database, "VACUUM INTO ?");
        vacuum.Bind(1, name);
        vacuum.Step();
    };
    std::error_code ignored;
    try {
        if (writer_) {
            copyFrom(*writer_);
        } else {
            // Alone, as the writer holds it, so that no index is mapped beside the file; shared if it may not be
            // written.
            try {
                Database alone(path_, Database::Access::ReadAlone);
                copyFrom(alone);
            } catch (const DatabaseError& error) {
                if (error.damaged)
                    throw;
                fs::remove(copy, ignored);
                Database shared(path_, Database::Access::Read);
                copyFrom(shared);
            }
        }
    } catch (const DatabaseError&) {
        fs::remove(copy, ignored);
        throw;
    }
    copiesMade_.push_back(fs::absolute(copy));
    return copy;
}

fs::path PreferenceFile::MoveAside()
{
    fs::path target = UnusedName();
    for (const char* suffix : {kLogSuffix, kLogIndexSuffix, ""}) {
        if (const fs::path file = WithSuffix(path_, suffix); fs::exists(file))
            fs::rename(file, WithSuffix(target, suffix));
    }
    copiesMade_.push_back(fs::absolute(target));
    return target;
}

fs::path PreferenceFile::UnusedName() const
{
    for (int number = 1;; ++number) {
        fs::path name = fs::path(path_).replace_extension(fmt::format("damaged-{}.db", number));
        if (!fs::exists(name))
            return name;
    }
}

} // namespace qw
