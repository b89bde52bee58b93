#include "platform/store/preference_file.h"

#include "platform/base/log.h"
#include "platform/store/database.h"

#include <fmt/format.h>

#include <optional>

namespace qw {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLogSuffix = "-wal";
constexpr const char* kLogIndexSuffix = "-shm";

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

PreferenceMap ReadRows(const fs::path& path, Database::Access access)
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
    for (Database::Statement rows(database, "SELECT key, type, value FROM preferences"); rows.Step();) {
        PreferenceValue& value = values[rows.Text(0)];
        switch (rows.Int(1)) {
        case kInt: value = rows.Int(2); break;
        case kFloat: value = static_cast<float>(rows.Real(2)); break;
        case kBool: value = rows.Int(2) != 0; break;
        case kText: value = rows.Text(2); break;
        default: throw damaged("it holds a value of an unknown type");
        }
    }
    return values;
}

void WriteRows(Database& database, const PreferenceMap& changes)
{
    database.Execute("BEGIN IMMEDIATE;"
                     "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, type INTEGER NOT NULL, value)");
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

PreferenceMap PreferenceFile::Read()
{
    if (!Exists())
        return {};
    try {
        return ReadEvenIfWriteProtected();
    } catch (const DatabaseError& error) {
        // A sound file on a troubled disk must stay where it is.
        if (!error.damaged && fs::is_regular_file(path_))
            throw;
        Log::Report(fmt::format("{}; it was moved to {} and a new save begins", error.what(), MoveAside().string()));
        return {};
    }
}

PreferenceMap PreferenceFile::ReadEvenIfWriteProtected() const
{
    // Alone, as the writer holds it, SQLite needs nothing beside the file and its log, and so no room on the disk.
    try {
        return ReadRows(path_, Database::Access::ReadAlone);
    } catch (const DatabaseError& error) {
        if (error.damaged)
            throw;
    }
    // The file may not be written.
    try {
        return ReadRows(path_, Database::Access::Read);
    } catch (const DatabaseError& error) {
        if (error.damaged || HoldsData(WithSuffix(path_, kLogSuffix)))
            throw;
        return ReadRows(path_, Database::Access::ReadMainFileOnly);
    }
}

void PreferenceFile::Write(const PreferenceMap& changes)
{
    // The connection is kept only on success: closing it rolls back, and the next try opens the file afresh.
    std::unique_ptr<Database> writer = std::move(writer_);
    if (!writer) {
        writer = std::make_unique<Database>(path_, Database::Access::Write);
        writer->Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
    }
    WriteRows(*writer, changes);
    writer_ = std::move(writer);
}

fs::path PreferenceFile::CopyAside()
{
    fs::path copy = UnusedName();
    const std::string name = fs::absolute(copy).string();
    try {
        // The writer holds the file alone.
        std::optional<Database> reader;
        Database& database = writer_ ? *writer_ : reader.emplace(path_, Database::Access::Read);
        Database::Statement vacuum(database, "VACUUM INTO ?");
        vacuum.Bind(1, name);
        vacuum.Step();
    } catch (const DatabaseError&) {
        std::error_code ignored;
        fs::remove(copy, ignored);
        throw;
    }
    return copy;
}

fs::path PreferenceFile::MoveAside() const
{
    fs::path target = UnusedName();
    for (const char* suffix : {kLogSuffix, kLogIndexSuffix, ""}) {
        if (const fs::path file = WithSuffix(path_, suffix); fs::exists(file))
            fs::rename(file, WithSuffix(target, suffix));
    }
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
