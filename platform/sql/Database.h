#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/sql/SqlStatus.h"
#include "platform/sql/SqlValue.h"
#include "platform/sql/Statement.h"

struct sqlite3;

namespace bix {

// The statements that bring the schema from version - 1 to version. Fixed text from the code:
// values never go in here, they go through bound parameters.
struct SchemaStep {
    int version;
    std::string_view sql;
};

using SqlParams = std::vector<SqlValue>;

// One SQLite database file. Open creates the file if needed and runs the schema steps the file has
// not seen yet (each in its own transaction, recorded in PRAGMA user_version). One thread at a time.
class Database {
public:
    Database() = default;
    Database(Database&& o) noexcept : db_(std::exchange(o.db_, nullptr)), path_(std::move(o.path_)) {}
    Database& operator=(Database&& o) noexcept;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database() { Close(); }

    // path ":memory:" gives a private in-memory database (tests).
    static SqlResult<Database> Open(const std::string& path, const std::vector<SchemaStep>& schema = {});
    void Close();
    bool isOpen() const { return db_ != nullptr; }
    const std::string& path() const { return path_; }
    SqlResult<int> schemaVersion();

    // Why the open file cannot be trusted ("" when it can): the engine's quick check of every page.
    std::string CheckPages();
    // Moves a damaged database file out of the way as path.bad, path.bad1, ... (never over an earlier
    // one), with its journal and WAL sides removed, so a fresh file can take its place. Returns where
    // it went, or "" when it could not be moved (then it is gone: copied aside if possible, removed).
    static std::string KeepAside(const std::string& path);

    SqlResult<Statement> Prepare(std::string_view sql) { return Statement::Prepare(db_, sql); }

    // One statement with its parameters, run to completion.
    SqlStatus Execute(std::string_view sql, const SqlParams& params = {});

    // Every row of a query mapped through map(const Row&) -> R.
    template <class R, class F>
    SqlResult<std::vector<R>> Query(std::string_view sql, const SqlParams& params, F&& map) {
        auto st = Prepare(sql);
        if (!st) return st.status();
        if (auto b = st->BindAll(params); !b) return b;
        return st->template Collect<R>(std::forward<F>(map));
    }

    // The first row only, or nullopt when the query gives none.
    template <class R, class F>
    SqlResult<std::optional<R>> QueryFirst(std::string_view sql, const SqlParams& params, F&& map) {
        auto st = Prepare(sql);
        if (!st) return st.status();
        if (auto b = st->BindAll(params); !b) return b;
        auto more = st->Step();
        if (!more) return more.status();
        if (!*more) return std::optional<R>{};
        return std::optional<R>{map(st->row())};
    }

    // Runs body inside a transaction: committed when it returns ok, rolled back otherwise.
    SqlStatus InTransaction(const std::function<SqlStatus()>& body);

    int changes() const;  // rows changed by the last statement
    int64_t lastInsertRowId() const;
    bool inTransaction() const;
    sqlite3* handle() const { return db_; }

private:
    friend class Transaction;
    SqlStatus ExecuteScript(std::string_view sql);  // schema text and transaction control only
    SqlStatus Migrate(const std::vector<SchemaStep>& schema);
    sqlite3* db_ = nullptr;
    std::string path_;
};

}  // namespace bix
