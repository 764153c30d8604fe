#pragma once
#include <mutex>
#include <string>

#include "localservice/LocalServiceOptions.h"
#include "platform/sql/Database.h"

namespace bix::localservice {

// What every handler shares: the one database, the options and the clock. Handlers run on the
// server's worker threads; LocalService holds `lock` around each request, so the database is only
// ever used by one thread at a time.
class ServiceContext {
public:
    ServiceContext(Database& db, const LocalServiceOptions& options) : db_(db), options_(options) {}
    Database& db() { return db_; }
    const LocalServiceOptions& options() const { return options_; }
    double Now() const;
    std::mutex& lock() { return lock_; }

private:
    Database& db_;
    const LocalServiceOptions& options_;
    std::mutex lock_;
};

}  // namespace bix::localservice
