/*
 * Serialises writes: Submit starts or queues a request, its done callback leads to Finished, and
 * Finished starts the next one or releases the idle waiters.
 */
#include "core/backend/WriteChannel.h"

#include <memory>
#include <utility>

namespace bix {

void WriteChannel::Submit(Send send) {
    ++generation_;
    if (!busy_) {
        Start({std::move(send), 1});
        return;
    }
    if (kind_ == Kind::Absolute && !queue_.empty()) {
        queue_.back().send = std::move(send);
        // Three absolute writes made during one request leave a single queued entry with calls =
        // 3, holding the last send.
        ++queue_.back().calls;
        return;
    }
    queue_.push_back({std::move(send), 1});
}

void WriteChannel::WhenIdle(std::function<void()> fn) {
    if (!busy_) {
        fn();
        return;
    }
    idle_.push_back(std::move(fn));
}

void WriteChannel::Start(Queued next) {
    busy_ = true;
    // A request that ends twice must not release the channel twice.
    auto once = std::make_shared<bool>(false);
    next.send(next.calls, [this, once] {
        if (std::exchange(*once, true)) return;
        Finished();
    });
}

void WriteChannel::Finished() {
    busy_ = false;
    if (!queue_.empty()) {
        Queued next = std::move(queue_.front());
        queue_.pop_front();
        Start(std::move(next));
        return;
    }
    // The list is emptied first because a waiter may call Submit or WhenIdle and add to idle_
    // during the loop.
    auto waiting = std::exchange(idle_, {});
    for (auto& fn : waiting) {
        if (busy_)
            idle_.push_back(std::move(fn));  // an earlier waiter wrote again: wait for that too
        else
            fn();
    }
}

}  // namespace bix
