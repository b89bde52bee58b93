#include "platform/store/database.h"

#include <fmt/format.h>
#include <sqlite3.h>

namespace qw {
namespace {

std::string FileUri(const std::filesystem::path& path, Database::Access access)
{
    std::string uri = "file://";
    for (const char letter : std::filesystem::absolute(path).string()) {
        if (letter == '%' || letter == '?' || letter == '#')
            uri += fmt::format("%{:02X}", static_cast<int>(letter));
        else
            uri += letter;
    }
    return access == Database::Access::ReadMainFileOnly ? uri + "?immutable=1" : uri;
}

} // namespace

Database::Database(const std::filesystem::path& path, Access access) : path_(path), handle_(nullptr, sqlite3_close)
{
    const int mode = access == Access::Write       ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE
                     : access == Access::ReadAlone ? SQLITE_OPEN_READWRITE
                                                   : SQLITE_OPEN_READONLY;
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(FileUri(path, access).c_str(), &opened, mode | SQLITE_OPEN_URI, nullptr);
    handle_.reset(opened);
    Check(result);
    // Closing the last connection would write the log into the file. A reader leaves the files as it found them, so
    // that what it finds damaged can still be set aside as it was.
    if (access != Access::Write)
        Check(sqlite3_db_config(handle_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr));
    // With an exclusive lock taken before the first read, SQLite keeps the write-ahead log's index in its own memory
    // rather than in a file mapped beside the database, which a full disk can leave without room behind the mapping.
    if (access == Access::ReadAlone || access == Access::Write)
        Execute("PRAGMA locking_mode = EXCLUSIVE");
}

void Database::Execute(const char* sql)
{
    Check(sqlite3_exec(handle_.get(), sql, nullptr, nullptr, nullptr));
}

void Database::Check(int result) const
{
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE)
        return;
    // Our statements are sound, so the generic error means that the tables are not what we wrote.
    const bool damaged = result == SQLITE_NOTADB || result == SQLITE_CORRUPT || result == SQLITE_ERROR;
    throw DatabaseError(fmt::format("{}: {}", path_.string(), sqlite3_errmsg(handle_.get())), damaged);
}

Database::Statement::Statement(Database& database, const char* sql)
    : database_(database), handle_(nullptr, sqlite3_finalize)
{
    sqlite3_stmt* prepared = nullptr;
    database_.Check(sqlite3_prepare_v2(database_.handle_.get(), sql, -1, &prepared, nullptr));
    handle_.reset(prepared);
}

void Database::Statement::Bind(int parameter, int value)
{
    database_.Check(sqlite3_bind_int(handle_.get(), parameter, value));
}

void Database::Statement::Bind(int parameter, double value)
{
    database_.Check(sqlite3_bind_double(handle_.get(), parameter, value));
}

void Database::Statement::Bind(int parameter, std::string_view value)
{
    database_.Check(
        sqlite3_bind_text64(handle_.get(), parameter, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
}

bool Database::Statement::Step()
{
    const int result = sqlite3_step(handle_.get());
    database_.Check(result);
    if (result == SQLITE_DONE)
        sqlite3_reset(handle_.get());
    return result == SQLITE_ROW;
}

int64_t Database::Statement::Int(int column) const
{
    return sqlite3_column_int64(handle_.get(), column);
}

double Database::Statement::Real(int column) const
{
    return sqlite3_column_double(handle_.get(), column);
}

std::string Database::Statement::Text(int column) const
{
    const unsigned char* text = sqlite3_column_text(handle_.get(), column);
    return std::string(text, text + sqlite3_column_bytes(handle_.get(), column));
}

bool Database::Statement::HoldsInteger(int column) const
{
    return sqlite3_column_type(handle_.get(), column) == SQLITE_INTEGER;
}

bool Database::Statement::HoldsReal(int column) const
{
    return sqlite3_column_type(handle_.get(), column) == SQLITE_FLOAT;
}

bool Database::Statement::HoldsText(int column) const
{
    return sqlite3_column_type(handle_.get(), column) == SQLITE_TEXT;
}

} // namespace qw
