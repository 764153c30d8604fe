#pragma once
#include <functional>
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

    // Held by LocalService around one request on this thread.
    class Held {
    public:
        Held(ServiceContext& ctx);
        ~Held();
        Held(const Held&) = delete;
        Held& operator=(const Held&) = delete;

    private:
        std::unique_lock<std::mutex> hold_;
        friend class ServiceContext;
    };
    // Runs fn with this thread's request lock released, for costly work that reads and writes nothing
    // shared (a password derivation), so one slow login does not stall every other request. Inside a
    // transaction the lock stays held: the connection is shared.
    static void Unlocked(const std::function<void()>& fn);

private:
    Database& db_;
    const LocalServiceOptions& options_;
    std::mutex lock_;
};

}  // namespace bix::localservice
