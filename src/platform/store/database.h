#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace qw {

/// A failed database operation.
class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const std::string& message, bool damaged) : std::runtime_error(message), damaged(damaged) {}

    /// The file's content is at fault, rather than the disk or the permissions.
    bool damaged;
};

/// An SQLite connection that cleans up after itself and throws DatabaseError. Closing it rolls back what is open.
class Database {
public:
    /// Only a writer changes the files on disk.
    enum class Access {
        Read,
        /// Needs no write permission on the folder, but does not see the write-ahead log.
        ReadMainFileOnly,
        /// Sees the write-ahead log without the shared memory beside the file, which a full disk or a read-only
        /// folder cannot give. Needs write permission on the file, and holds it alone, as Write does.
        ReadAlone,
        /// Holds the file alone until it is closed.
        Write,
    };

    class Statement {
    public:
        Statement(Database& database, const char* sql);

        /// Parameters count from 1. A text must outlive the next step.
        void Bind(int parameter, int value);
        void Bind(int parameter, double value);
        void Bind(int parameter, std::string_view value);

        /// Runs to the next row. False at the end, which also readies the statement for another run.
        bool Step();

        /// Columns count from 0.
        int64_t Int(int column) const;
        double Real(int column) const;
        std::string Text(int column) const;
        /// What a column of this row holds, whatever its table says.
        bool HoldsInteger(int column) const;
        bool HoldsReal(int column) const;
        bool HoldsText(int column) const;

    private:
        Database& database_;
        std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> handle_;
    };

    Database(const std::filesystem::path& path, Access access);

    void Execute(const char* sql);

private:
    void Check(int result) const;

    std::filesystem::path path_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
};

} // namespace qw
