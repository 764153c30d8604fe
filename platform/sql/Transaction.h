#pragma once
#include <string>

#include "platform/sql/SqlStatus.h"

namespace bix {

class Database;

// Scoped transaction: rolled back unless Commit() succeeds. Inside another transaction it becomes a
// savepoint, so helpers that write in a transaction can be called from one.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    const SqlStatus& status() const { return begun_; }  // whether the transaction could start
    bool active() const { return active_; }
    SqlStatus Commit();
    SqlStatus Rollback();

private:
    Database& db_;
    SqlStatus begun_;
    std::string savepoint_;  // empty for a top-level transaction
    bool active_ = false;
};

}  // namespace bix
