#include "platform/sql/Transaction.h"

#include <atomic>

#include "platform/sql/Database.h"

namespace bix {
namespace {
std::atomic<int> g_savepoints{0};  // names only need to be unique among open savepoints
}

Transaction::Transaction(Database& db) : db_(db) {
    if (db_.inTransaction()) {
        savepoint_ = "sp" + std::to_string(++g_savepoints);
        begun_ = db_.ExecuteScript("SAVEPOINT " + savepoint_);
    } else {
        // IMMEDIATE takes the write lock now, so a later write cannot fail half-way on a busy file.
        begun_ = db_.ExecuteScript("BEGIN IMMEDIATE");
    }
    active_ = begun_.ok();
}

Transaction::~Transaction() {
    if (active_) Rollback();
}

SqlStatus Transaction::Commit() {
    if (!active_) return SqlStatus::Fail(-1, "transaction is not active");
    SqlStatus s = db_.ExecuteScript(savepoint_.empty() ? "COMMIT" : "RELEASE " + savepoint_);
    if (s) active_ = false;
    return s;
}

SqlStatus Transaction::Rollback() {
    if (!active_) return SqlStatus::Fail(-1, "transaction is not active");
    active_ = false;
    if (savepoint_.empty()) return db_.ExecuteScript("ROLLBACK");
    SqlStatus s = db_.ExecuteScript("ROLLBACK TO " + savepoint_);
    SqlStatus r = db_.ExecuteScript("RELEASE " + savepoint_);
    return s ? r : s;
}

}  // namespace bix
