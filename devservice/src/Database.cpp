/*
 * Wraps the SQLite C interface so that every failed call checked here becomes a DatabaseError and
 * handles are released by destructors. A query is prepared, its values bound, and its rows stepped
 * through; column values are read only while a row is current. Transactions are savepoints on the
 * same connection.
 */
#include "Database.h"

#include <sqlite3.h>
#include <utility>

namespace {

[[noreturn]] void fail(sqlite3 *db, int code)
{
    throw DatabaseError(db ? sqlite3_errmsg(db) : sqlite3_errstr(code), code);
}

} // namespace

bool DatabaseError::isConstraint() const
{
    // The low byte holds the primary code: a UNIQUE violation may arrive as 2067 (0x813), which
    // masks to 0x13, or SQLITE_CONSTRAINT.
    return (m_code & 0xFF) == SQLITE_CONSTRAINT;
}

Statement::Statement(sqlite3 *db, std::string_view sql)
    : m_db(db)
{
    check(sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &m_statement, nullptr));
}

// The source is left with a null handle, which finalizing ignores, so the statement is freed once.
Statement::Statement(Statement &&other) noexcept
    : m_db(other.m_db)
    , m_statement(std::exchange(other.m_statement, nullptr))
{ }

Statement::~Statement()
{
    sqlite3_finalize(m_statement);
}

void Statement::check(int code) const
{
    if (code != SQLITE_OK)
        fail(m_db, code);
}

Statement &Statement::bind(int index, std::int64_t value)
{
    check(sqlite3_bind_int64(m_statement, index, value));
    return *this;
}

Statement &Statement::bind(int index, double value)
{
    check(sqlite3_bind_double(m_statement, index, value));
    return *this;
}

Statement &Statement::bind(int index, std::string_view value)
{
    // SQLITE_TRANSIENT makes SQLite copy the text, so a temporary string may be gone before the
    // statement runs.
    check(sqlite3_bind_text64(m_statement, index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
    return *this;
}

Statement &Statement::bind(int index, std::nullptr_t)
{
    check(sqlite3_bind_null(m_statement, index));
    return *this;
}

bool Statement::step()
{
    const int code = sqlite3_step(m_statement);
    if (code == SQLITE_ROW)
        return true;
    if (code == SQLITE_DONE)
        return false;
    fail(m_db, code);
}

void Statement::run()
{
    while (step()) { }
}

bool Statement::isNull(int column) const
{
    return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

std::int64_t Statement::integer(int column) const
{
    return sqlite3_column_int64(m_statement, column);
}

double Statement::real(int column) const
{
    return sqlite3_column_double(m_statement, column);
}

std::string Statement::text(int column) const
{
    // The text is fetched before its size, because fetching may convert the value. Using the size
    // keeps embedded NULs; NULL becomes an empty string.
    const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
    return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(m_statement, column)))
                 : std::string();
}

std::optional<std::string> Statement::optionalText(int column) const
{
    if (isNull(column))
        return std::nullopt;
    return text(column);
}

Database::Database(const std::filesystem::path &file)
{
    const int code
        = sqlite3_open_v2(file.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // A failed open can still leave a handle. Its message is copied before closing, and closing
    // happens here because the destructor won't run after a throw.
    if (code != SQLITE_OK) {
        const std::string message = m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(code);
        sqlite3_close(m_db);
        throw DatabaseError("Cannot open the database " + file.string() + ": " + message, code);
    }
    // Waits up to five seconds for a lock held by another connection before failing.
    sqlite3_busy_timeout(m_db, 5000);
    // SQLite enforces foreign keys per connection, so this is set at each opening.
    runScript("PRAGMA journal_mode = WAL; PRAGMA foreign_keys = ON; PRAGMA synchronous = NORMAL;");
}

Database::~Database()
{
    sqlite3_close(m_db);
}

Statement Database::prepare(std::string_view sql)
{
    return Statement(m_db, sql);
}

void Database::runScript(const std::string &script)
{
    char *message = nullptr;
    const int code = sqlite3_exec(m_db, script.c_str(), nullptr, nullptr, &message);
    if (code != SQLITE_OK) {
        const std::string text = message ? message : sqlite3_errstr(code);
        sqlite3_free(message);
        throw DatabaseError(text, code);
    }
}

std::int64_t Database::lastInsertId() const
{
    return sqlite3_last_insert_rowid(m_db);
}

int Database::changes() const
{
    return sqlite3_changes(m_db);
}

Transaction::Transaction(Database &db)
    : m_db(db)
{
    // The name can repeat when transactions nest: SQLite resolves it to the innermost savepoint.
    m_db.runScript("SAVEPOINT work");
}

Transaction::~Transaction()
{
    if (!m_done) {
        try {
            // Rolling back to a savepoint leaves it open, so it must be released as well. An
            // exception must not escape a destructor.
            m_db.runScript("ROLLBACK TO work; RELEASE work");
        } catch (const DatabaseError &) {
            // The transaction is already gone (SQLite rolled it back itself).
        }
    }
}

void Transaction::commit()
{
    // Only the outermost release makes the work permanent; an inner one hands its changes to the
    // enclosing transaction. The flag is set afterwards, so a failed release is still rolled back.
    m_db.runScript("RELEASE work");
    m_done = true;
}
