/*
 * Opens an SQLite file, brings its schema up to date and runs statements on it, with failures
 * returned as status values. Open reads the version, turns foreign keys on and then migrates; it
 * hands out a Database only when all of that succeeded. Work with parameters goes through a
 * prepared Statement, while ExecuteScript runs fixed text that may hold several statements.
 * KeepAside works on the path alone, not on an open connection.
 */
#include "platform/sql/Database.h"

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>

#include "platform/sql/Transaction.h"

namespace bix {

Database& Database::operator=(Database&& o) noexcept {
    if (this != &o) {
        Close();
        db_ = std::exchange(o.db_, nullptr);
        path_ = std::move(o.path_);
    }
    return *this;
}

void Database::Close() {
    // With close_v2 a connection that still has unfinalized statements lives on until the last of
    // them is finalized; plain close would refuse.
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

SqlResult<Database> Database::Open(const std::string& path, const std::vector<SchemaStep>& schema) {
    Database d;
    d.path_ = path;
    int rc = sqlite3_open_v2(path.c_str(), &d.db_,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open usually still yields a handle that holds the message. The destructor of d
        // closes it on return.
        std::string msg = d.db_ ? sqlite3_errmsg(d.db_) : sqlite3_errstr(rc);
        return SqlStatus::Fail(rc, "cannot open " + path + ": " + msg);
    }
    // Extended codes put detail above the low byte, which is why SqlStatus::damaged masks with
    // 0xff.
    sqlite3_extended_result_codes(d.db_, 1);
    sqlite3_busy_timeout(d.db_, 5000);
    // Reading the version is also the check that the file is a database at all.
    auto version = d.schemaVersion();
    if (!version) return SqlStatus::Fail(version.status().code(), path + ": " + version.error());
    // The setting belongs to the connection, not the file, and does nothing inside a transaction,
    // so it is made on each open and before the migration steps.
    if (auto s = d.ExecuteScript("PRAGMA foreign_keys = ON"); !s) return s;
    if (auto s = d.Migrate(schema); !s) return s;
    return d;
}

SqlResult<int> Database::schemaVersion() {
    auto st = Prepare("PRAGMA user_version");
    if (!st) return st.status();
    auto row = st->Step();
    if (!row) return row.status();
    return *row ? static_cast<int>(st->row().Int64(0)) : 0;
}

SqlStatus Database::Migrate(const std::vector<SchemaStep>& schema) {
    auto current = schemaVersion();
    if (!current) return current.status();
    std::vector<SchemaStep> steps = schema;
    // Steps may be listed in any order. Of two with the same version only the first listed runs,
    // because current has then reached that number.
    std::stable_sort(steps.begin(), steps.end(), [](auto& a, auto& b) { return a.version < b.version; });
    int latest = steps.empty() ? 0 : steps.back().version;
    if (*current > latest && !steps.empty())
        return SqlStatus::Fail(-1, path_ + ": schema version " + std::to_string(*current) +
                                       " is newer than this build knows (" + std::to_string(latest) + ")");
    for (const auto& step : steps) {
        if (step.version <= *current) continue;
        // The step and its version number share one transaction, so a failure undoes both and the
        // next open tries that step again. A file at version 2 with steps 1 to 4 runs 3, then 4.
        Transaction tx(*this);
        if (!tx.status().ok()) return tx.status();
        if (auto s = ExecuteScript(step.sql); !s)
            return SqlStatus::Fail(s.code(),
                                   "schema step " + std::to_string(step.version) + ": " + s.message());
        // PRAGMA takes no parameters; the number comes from the code, not from outside.
        if (auto s = ExecuteScript("PRAGMA user_version = " + std::to_string(step.version)); !s) return s;
        if (auto s = tx.Commit(); !s) return s;
        *current = step.version;
    }
    return SqlStatus::Ok();
}

SqlStatus Database::ExecuteScript(std::string_view sql) {
    if (!db_) return SqlStatus::Fail(SQLITE_MISUSE, "database is not open");
    char* err = nullptr;
    std::string text(sql);
    int rc = sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &err);
    if (rc == SQLITE_OK) return SqlStatus::Ok();
    std::string msg = err ? err : sqlite3_errstr(rc);
    sqlite3_free(err);
    return SqlStatus::Fail(rc, msg);
}

SqlStatus Database::Execute(std::string_view sql, const SqlParams& params) {
    auto st = Prepare(sql);
    if (!st) return st.status();
    if (auto b = st->BindAll(params); !b) return b;
    return st->Run();
}

SqlStatus Database::InTransaction(const std::function<SqlStatus()>& body) {
    Transaction tx(*this);
    if (!tx.status().ok()) return tx.status();
    SqlStatus s = body();
    if (!s) return s;  // the destructor rolls back
    return tx.Commit();
}

int Database::changes() const {
    return db_ ? sqlite3_changes(db_) : 0;
}
int64_t Database::lastInsertRowId() const {
    return db_ ? sqlite3_last_insert_rowid(db_) : 0;
}
bool Database::inTransaction() const {
    return db_ && sqlite3_get_autocommit(db_) == 0;
}

std::string Database::CheckPages() {
    auto check = QueryFirst<std::string>("PRAGMA quick_check", {}, [](const Row& r) { return r.Text(0); });
    // Only damage counts as a finding. Another error, such as a busy file, says nothing about the
    // pages and gives "".
    if (!check) return check.status().damaged() ? check.error() : std::string();
    if (check->value_or("") != "ok") return "quick check: " + check->value_or("no answer");
    return {};
}

std::string Database::KeepAside(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::string aside = path + ".bad";
    for (int n = 1; fs::exists(aside, ec); ++n) aside = path + ".bad" + std::to_string(n);
    fs::rename(path, aside, ec);
    if (ec) {
        fs::copy_file(path, aside, ec);
        if (ec) aside.clear();
        fs::remove(path, ec);
    }
    // SQLite could otherwise take a leftover journal or WAL for that of the new file created under
    // the same name.
    for (const char* side : {"-journal", "-wal", "-shm"}) fs::remove(path + side, ec);
    return aside;
}

}  // namespace bix
