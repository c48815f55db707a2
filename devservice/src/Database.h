#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// A list of row ids, in the order a query gave them.
using Ids = std::vector<std::int64_t>;

struct sqlite3;
struct sqlite3_stmt;

class DatabaseError : public std::runtime_error
{
public:
    DatabaseError(const std::string &message, int code)
        : std::runtime_error(message)
        , m_code(code)
    { }
    /// True for a UNIQUE, FOREIGN KEY or CHECK violation.
    [[nodiscard]] bool isConstraint() const;

private:
    int m_code;
};

/// One prepared statement. Values are only ever bound, never spliced into SQL.
class Statement
{
public:
    Statement(sqlite3 *db, std::string_view sql);
    Statement(Statement &&other) noexcept;
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;
    ~Statement();

    Statement &bind(int index, std::int64_t value);
    Statement &bind(int index, int value) { return bind(index, static_cast<std::int64_t>(value)); }
    Statement &bind(int index, bool value) { return bind(index, static_cast<std::int64_t>(value)); }
    Statement &bind(int index, double value);
    Statement &bind(int index, std::string_view value);
    Statement &bind(int index, const std::string &value) { return bind(index, std::string_view(value)); }
    Statement &bind(int index, const char *value) { return bind(index, std::string_view(value)); }
    Statement &bind(int index, std::nullptr_t);
    template<class T> Statement &bind(int index, const std::optional<T> &value)
    {
        return value ? bind(index, *value) : bind(index, nullptr);
    }

    /// Binds the arguments to ?1, ?2, ... in order.
    template<class... Args> Statement &bindAll(const Args &...args)
    {
        int index = 0;
        (bind(++index, args), ...);
        return *this;
    }

    /// Advances to the next row; false when there is none.
    bool step();
    /// Runs a statement that returns no rows.
    void run();

    [[nodiscard]] bool isNull(int column) const;
    [[nodiscard]] std::int64_t integer(int column) const;
    [[nodiscard]] double real(int column) const;
    [[nodiscard]] std::string text(int column) const;
    [[nodiscard]] std::optional<std::string> optionalText(int column) const;
    [[nodiscard]] bool boolean(int column) const { return integer(column) != 0; }

private:
    void check(int code) const;

    sqlite3 *m_db;
    sqlite3_stmt *m_statement = nullptr;
};

/// The service's SQLite database. One connection, shared by every request
/// under `mutex()`; SQLite itself is used single-threaded.
class Database
{
public:
    explicit Database(const std::filesystem::path &file);
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;
    ~Database();

    [[nodiscard]] Statement prepare(std::string_view sql);

    /// Prepares, binds and runs a statement that returns no rows.
    template<class... Args> void execute(std::string_view sql, const Args &...args)
    {
        prepare(sql).bindAll(args...).run();
    }

    /// The first column of the first row as an integer, or nothing without a row.
    template<class... Args> std::optional<std::int64_t> integer(std::string_view sql, const Args &...args)
    {
        auto statement = prepare(sql);
        statement.bindAll(args...);
        if (!statement.step() || statement.isNull(0))
            return std::nullopt;
        return statement.integer(0);
    }

    /// The first column of the first row as text, or nothing without a row.
    template<class... Args> std::optional<std::string> text(std::string_view sql, const Args &...args)
    {
        auto statement = prepare(sql);
        statement.bindAll(args...);
        if (!statement.step())
            return std::nullopt;
        return statement.optionalText(0);
    }

    /// The first column of every row as integers (lists of ids).
    template<class... Args> std::vector<std::int64_t> integers(std::string_view sql, const Args &...args)
    {
        auto statement = prepare(sql);
        statement.bindAll(args...);
        std::vector<std::int64_t> values;
        while (statement.step())
            values.push_back(statement.integer(0));
        return values;
    }

    template<class... Args> bool exists(std::string_view sql, const Args &...args)
    {
        auto statement = prepare(sql);
        statement.bindAll(args...);
        return statement.step();
    }

    /// Runs a script of statements without parameters (schema changes only).
    void runScript(const std::string &script);

    [[nodiscard]] std::int64_t lastInsertId() const;
    [[nodiscard]] int changes() const;
    [[nodiscard]] std::recursive_mutex &mutex() { return m_mutex; }

private:
    sqlite3 *m_db = nullptr;
    std::recursive_mutex m_mutex;
};

/// A savepoint, so units of work nest: rolled back unless commit() was called.
class Transaction
{
public:
    explicit Transaction(Database &db);
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;
    ~Transaction();
    void commit();

private:
    Database &m_db;
    bool m_done = false;
};
