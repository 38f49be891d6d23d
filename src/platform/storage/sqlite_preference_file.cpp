/*
 * Loads and saves the preference table through SQLite. `Read` opens the connection that `Write`
 * and `CopyAside` use, so it has to come first. Damage travels as `DamagedDatabase`, which `Read`
 * catches to move the file aside and begin a new one; other failures pass through to the caller
 * and leave the file in its place. Single unreadable rows are milder: `ReadRows` copies the whole
 * file aside, then deletes just those rows.
 */
#include "platform/storage/sqlite_preference_file.h"

#include "engine/core/errors.h"
#include "engine/storage/save_trouble.h"
#include "platform/storage/safe_files.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>
#include <utility>

namespace halvek {
namespace {

/// The file is at fault, as opposed to the disk or the permissions.
struct DamagedDatabase : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void ThrowSqliteError(sqlite3* database) {
    const char* path = sqlite3_db_filename(database, "main");
    const std::string message = fmt::format("{}: {}", path ? path : "", sqlite3_errmsg(database));
    // Extended result codes are not switched on, so this is the primary code, and one comparison
    // covers every kind of I/O error.
    const int code = sqlite3_errcode(database);
    // Our statements are fixed, so the generic error means that the table is not ours.
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR) {
        throw DamagedDatabase(message);
    }
    const bool mayBeFull = code == SQLITE_FULL || code == SQLITE_IOERR;
    throw std::runtime_error(mayBeFull ? message + ". Is there room on the disk?" : message);
}

// Owns one prepared statement. Use `Run` for a statement wanted for its effect, as often as
// needed, or step with `NextRow` and read the columns of the current row. Errors in preparing and
// stepping end in `ThrowSqliteError`.
class SqlStatement {
public:
    SqlStatement(sqlite3* database, const char* sql) : _database(database) {
        if (sqlite3_prepare_v2(database, sql, -1, &_statement, nullptr) != SQLITE_OK) {
            ThrowSqliteError(database);
        }
    }
    ~SqlStatement() { sqlite3_finalize(_statement); }
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;

    template <class... Values>
    void Run(const Values&... values) {
        // SQLite numbers its parameters from 1. With no values nothing is bound and the index
        // stays unused.
        [[maybe_unused]] int index = 0;
        (Bind(++index, values), ...);
        while (NextRow()) {
        }
        // SQLite refuses new values for a statement that has been stepped and not reset, so this
        // makes the next `Run` possible.
        sqlite3_reset(_statement);
    }

    bool NextRow() {
        const int result = sqlite3_step(_statement);
        if (result != SQLITE_ROW && result != SQLITE_DONE) ThrowSqliteError(_database);
        return result == SQLITE_ROW;
    }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
        // The byte count keeps a text with a zero byte in it whole. NULL becomes an empty text.
        return text ? std::string(text, sqlite3_column_bytes(_statement, column)) : std::string();
    }

    // Gives nothing for what a preference cannot hold: a real number, a blob, NULL, or an integer
    // outside `int`, such as 3000000000. `ReadRows` treats such a row as unreadable.
    std::optional<PreferenceValue> Value(int column) const {
        const int type = sqlite3_column_type(_statement, column);
        if (type == SQLITE_TEXT) return Text(column);
        const sqlite3_int64 number = sqlite3_column_int64(_statement, column);
        if (type == SQLITE_INTEGER && std::in_range<int>(number)) return static_cast<int>(number);
        return std::nullopt;
    }

private:
    void Bind(int index, int value) { sqlite3_bind_int(_statement, index, value); }
    void Bind(int index, const std::string& text) {
        // `SQLITE_STATIC` means that SQLite does not copy the text, so it must live until the
        // stepping is over. The arguments of `Run` do.
        sqlite3_bind_text64(_statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    sqlite3* _database;
    sqlite3_stmt* _statement = nullptr;
};

void RunSql(sqlite3* database, const char* sql) {
    SqlStatement(database, sql).Run();
}

} // namespace

void SqlitePreferenceFile::Closer::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

SqlitePreferenceFile::SqlitePreferenceFile(std::string path) : _path(std::move(path)) {}

PreferenceTable SqlitePreferenceFile::Read() {
    try {
        // Opening does not yet read the file, so one that is no database shows itself at the first
        // statement inside `Connect`. That is why this call is within the `try` too.
        Connect();
        return ReadRows();
    } catch (const DamagedDatabase& damage) {
        const std::string aside = MoveAside();
        SaveTrouble::Raise(SaveTrouble::Kind::Damaged, aside);
        Errors::Report(fmt::format("The saved game cannot be read ({}). It is kept in {}; starting afresh.",
                                   damage.what(), aside));
    }
    // Reached only after damage. The path is free again, so this creates a new file; a failure now
    // goes to the caller.
    Connect();
    return {};
}

void SqlitePreferenceFile::Write(const PreferenceChanges& changes) {
    try {
        RunSql(_database.get(), "BEGIN");
        WriteRows(changes);
        RunSql(_database.get(), "COMMIT");
    } catch (...) {
        // The result is ignored on purpose: SQLite may already have rolled back by itself, and the
        // first error is the one to pass on.
        sqlite3_exec(_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

std::string SqlitePreferenceFile::CopyAside() {
    const std::string aside = NextAsidePath(_path);
    try {
        // The copy includes what is still in the write-ahead log, which a plain copy of the main
        // file would miss.
        SqlStatement(_database.get(), "VACUUM INTO ?").Run(aside);
    } catch (...) {
        std::filesystem::remove(aside);
        throw;
    }
    return aside;
}

void SqlitePreferenceFile::Connect() {
    sqlite3* database = nullptr;
    const int result = sqlite3_open(_path.c_str(), &database);
    // SQLite usually hands out a connection even when opening fails, and it must still be closed,
    // so it is owned before the result is looked at.
    _database.reset(database);
    if (result != SQLITE_OK) {
        throw std::runtime_error(fmt::format("{}: {}", _path, sqlite3_errstr(result)));
    }
    // SQLite quietly falls back to reading only when it may not write, so without this check the
    // trouble would surface later, as a failed write.
    if (sqlite3_db_readonly(database, "main") == 1) {
        throw std::runtime_error(fmt::format("Halvek cannot save to {}: the file is read-only.", _path));
    }
    // A commit then costs no disk sync. A power cut may lose the last moments, but never half a frame.
    RunSql(database, "PRAGMA journal_mode = WAL");
    RunSql(database, "PRAGMA synchronous = NORMAL");
    // `value` has no declared type, so the number 5 stays an integer and the text "5" stays a
    // text. `Value` relies on that to tell them apart.
    RunSql(database, "CREATE TABLE IF NOT EXISTS preferences (name TEXT PRIMARY KEY, value) WITHOUT ROWID");
}

PreferenceTable SqlitePreferenceFile::ReadRows() {
    if (SqlStatement check(_database.get(), "PRAGMA quick_check(1)"); check.NextRow()) {
        if (check.Text(0) != "ok") throw DamagedDatabase(fmt::format("{}: {}", _path, check.Text(0)));
    }

    PreferenceTable table;
    PreferenceChanges unreadable;
    for (SqlStatement rows(_database.get(), "SELECT name, value FROM preferences"); rows.NextRow();) {
        if (auto value = rows.Value(1)) {
            table.emplace(rows.Text(0), std::move(*value));
        } else {
            // An entry without a value means deletion to `WriteRows`.
            unreadable[rows.Text(0)].reset();
        }
    }
    if (!unreadable.empty()) {
        // The copy must come before the deletion below. The `rows` statement has already ended, as
        // `VACUUM` fails while another statement is running.
        const std::string copy = CopyAside();
        SaveTrouble::Raise(SaveTrouble::Kind::PartlyDamaged, copy);
        Errors::Report(fmt::format("{}: the entry \"{}\" cannot be read. The file as it was is kept in {}",
                                   _path, unreadable.begin()->first, copy));
        Write(unreadable);
    }
    return table;
}

void SqlitePreferenceFile::WriteRows(const PreferenceChanges& changes) {
    SqlStatement put(_database.get(), "INSERT OR REPLACE INTO preferences VALUES (?, ?)");
    SqlStatement remove(_database.get(), "DELETE FROM preferences WHERE name = ?");
    for (const auto& change : changes) {
        if (change.second) {
            // The visit picks the `Bind` overload that fits the stored type.
            std::visit([&](const auto& value) { put.Run(change.first, value); }, *change.second);
        } else {
            remove.Run(change.first);
        }
    }
}

std::string SqlitePreferenceFile::MoveAside() {
    // Closing would otherwise fold the log into the damaged file and delete it.
    sqlite3_db_config(_database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    _database.reset();

    const std::string aside = NextAsidePath(_path);
    std::filesystem::rename(_path, aside);
    // SQLite finds a log by its name, so "x.damaged-1" needs "x.damaged-1-wal" beside it to keep
    // its latest commits. The "-shm" file is only an index to the log and can be rebuilt.
    if (std::filesystem::exists(_path + "-wal")) std::filesystem::rename(_path + "-wal", aside + "-wal");
    std::filesystem::remove(_path + "-shm");
    return aside;
}

} // namespace halvek
