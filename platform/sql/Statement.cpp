/*
 * Wraps one prepared SQLite statement: Prepare compiles it, Bind or BindAll fills its parameters,
 * Step or Run moves it on, and a Row reads the columns of the current result. A Row is just a
 * pointer to its Statement, so it shows whatever row is current and must not outlive the Statement
 * or be used after it is moved from. The Statement owns the statement handle and finalizes it; the
 * connection is only borrowed. Call Reset before binding again, since SQLite refuses to bind a
 * statement that has been stepped and not reset.
 */
#include "platform/sql/Statement.h"

#include <sqlite3.h>

namespace bix {

Statement& Statement::operator=(Statement&& o) noexcept {
    if (this != &o) {
        if (st_) sqlite3_finalize(st_);
        db_ = std::exchange(o.db_, nullptr);
        st_ = std::exchange(o.st_, nullptr);
    }
    return *this;
}

Statement::~Statement() {
    if (st_) sqlite3_finalize(st_);
}

SqlResult<Statement> Statement::Prepare(sqlite3* db, std::string_view sql) {
    if (!db) return SqlStatus::Fail(SQLITE_MISUSE, "database is not open");
    sqlite3_stmt* st = nullptr;
    const char* tail = nullptr;
    // The length is passed because a string_view need not end in a null byte.
    int rc = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &st, &tail);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(st);
        return SqlStatus::Fail(rc, std::string(sqlite3_errmsg(db)) + " in: " + std::string(sql));
    }
    // Text of nothing but spaces or comments compiles without error to no statement.
    if (!st) return SqlStatus::Fail(SQLITE_MISUSE, "empty statement");
    // One statement per call: trailing text would be silently dropped by SQLite otherwise.
    for (const char* p = tail; p && p < sql.data() + sql.size(); ++p) {
        // "SELECT 1; " passes, "SELECT 1; SELECT 2" does not, and neither does a comment after the
        // semicolon.
        if (*p != ' ' && *p != '\n' && *p != '\t' && *p != '\r' && *p != ';') {
            sqlite3_finalize(st);
            return SqlStatus::Fail(SQLITE_MISUSE, "more than one statement in: " + std::string(sql));
        }
    }
    return Statement(db, st);
}

SqlStatus Statement::Error(int rc) const {
    return SqlStatus::Fail(rc, db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
}

int Statement::parameterCount() const {
    return st_ ? sqlite3_bind_parameter_count(st_) : 0;
}

SqlStatus Statement::Bind(int index, const SqlValue& v) {
    if (!st_) return SqlStatus::Fail(SQLITE_MISUSE, "statement is not prepared");
    struct Binder {
        sqlite3_stmt* st;
        int i;
        int operator()(std::monostate) const { return sqlite3_bind_null(st, i); }
        int operator()(int64_t x) const { return sqlite3_bind_int64(st, i, x); }
        int operator()(double x) const { return sqlite3_bind_double(st, i, x); }
        int operator()(const std::string& x) const {
            // SQLITE_TRANSIENT makes SQLite copy the bytes now, so the SqlValue may be gone before
            // the statement runs.
            return sqlite3_bind_text64(st, i, x.data(), x.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        }
        int operator()(const SqlBlob& x) const {
            return sqlite3_bind_blob64(st, i, x.bytes.data(), x.bytes.size(), SQLITE_TRANSIENT);
        }
    };
    int rc = std::visit(Binder{st_, index}, v.storage());
    return rc == SQLITE_OK ? SqlStatus::Ok() : Error(rc);
}

SqlStatus Statement::BindAll(const SqlValue* values, size_t n) {
    // The count must match exactly, because SQLite runs an unbound parameter as null without
    // complaint.
    if (static_cast<int>(n) != parameterCount())
        return SqlStatus::Fail(SQLITE_RANGE, "statement wants " + std::to_string(parameterCount()) +
                                                 " parameters, got " + std::to_string(n));
    for (size_t i = 0; i < n; ++i)
        if (auto s = Bind(static_cast<int>(i + 1), values[i]); !s) return s;
    return SqlStatus::Ok();
}

SqlResult<bool> Statement::Step() {
    if (!st_) return SqlStatus::Fail(SQLITE_MISUSE, "statement is not prepared");
    int rc = sqlite3_step(st_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    // The message is the connection's latest, so it is fetched before the reset, which leaves the
    // statement ready to start over.
    SqlStatus e = Error(rc);
    sqlite3_reset(st_);
    return e;
}

SqlStatus Statement::Reset() {
    if (!st_) return SqlStatus::Fail(SQLITE_MISUSE, "statement is not prepared");
    // The result is ignored: it only repeats the error of the last step.
    sqlite3_reset(st_);
    sqlite3_clear_bindings(st_);
    return SqlStatus::Ok();
}

SqlStatus Statement::Run() {
    for (;;) {
        auto more = Step();
        if (!more) return more.status();
        if (!*more) return SqlStatus::Ok();
    }
}

std::string Statement::sql() const {
    const char* s = st_ ? sqlite3_sql(st_) : nullptr;
    return s ? s : "";
}

int Row::columnCount() const {
    return sqlite3_column_count(s_->handle());
}
std::string Row::columnName(int col) const {
    const char* n = sqlite3_column_name(s_->handle(), col);
    return n ? n : "";
}
// Names match without regard to ASCII case, and the first of two equal names wins.
int Row::columnIndex(std::string_view name) const {
    int n = columnCount();
    for (int i = 0; i < n; ++i)
        if (sqlite3_stricmp(sqlite3_column_name(s_->handle(), i), std::string(name).c_str()) == 0) return i;
    return -1;
}
// Guards the readers below: an index out of range, such as the -1 that columnIndex gives for an
// unknown name, reads as null, 0 or empty.
bool Row::Valid(int col) const {
    return col >= 0 && col < columnCount();
}
bool Row::IsNull(int col) const {
    return !Valid(col) || sqlite3_column_type(s_->handle(), col) == SQLITE_NULL;
}
int64_t Row::Int64(int col) const {
    return !Valid(col) ? 0 : sqlite3_column_int64(s_->handle(), col);
}
double Row::Double(int col) const {
    return !Valid(col) ? 0.0 : sqlite3_column_double(s_->handle(), col);
}
std::string Row::Text(int col) const {
    if (!Valid(col)) return {};
    // The text is asked for before its length, since this call may convert the value and the count
    // must be that of the converted form. Using the count keeps text with embedded null bytes
    // whole.
    const unsigned char* t = sqlite3_column_text(s_->handle(), col);
    int n = sqlite3_column_bytes(s_->handle(), col);
    return t ? std::string(reinterpret_cast<const char*>(t), static_cast<size_t>(n)) : std::string();
}
SqlBlob Row::Blob(int col) const {
    SqlBlob b;
    if (!Valid(col)) return b;
    const void* p = sqlite3_column_blob(s_->handle(), col);
    int n = sqlite3_column_bytes(s_->handle(), col);
    if (p && n > 0) b.bytes.assign(static_cast<const uint8_t*>(p), static_cast<const uint8_t*>(p) + n);
    return b;
}

}  // namespace bix
