/*
 * Remembers per thread which request lock Held took, so Unlocked can release it around a callback
 * and take it back before returning or rethrowing.
 */
#include "localservice/ServiceContext.h"

#include <chrono>

namespace bix::localservice {

namespace {
struct Current {
    ServiceContext* ctx = nullptr;
    std::unique_lock<std::mutex>* hold = nullptr;
};
thread_local Current current;
}  // namespace

ServiceContext::Held::Held(ServiceContext& ctx) : hold_(ctx.lock()) {
    current = {&ctx, &hold_};
}

ServiceContext::Held::~Held() {
    // Cleared while the lock is still held; hold_ releases it after this body.
    current = {};
}

void ServiceContext::Unlocked(const std::function<void()>& fn) {
    Current c = current;
    // owns_lock comes first, so the database is only asked under the lock.
    if (!c.hold || !c.hold->owns_lock() || c.ctx->db().inTransaction()) {
        fn();
        return;
    }
    c.hold->unlock();
    try {
        fn();
    } catch (...) {
        c.hold->lock();
        throw;
    }
    c.hold->lock();
}

double ServiceContext::Now() const {
    if (options_.clock) return options_.clock();
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace bix::localservice
