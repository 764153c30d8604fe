#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

namespace bix {

// The writes of one value of the profile to a remote service go out one request at a time, so a slow
// early request can never land after a later one and overwrite it.
// - Absolute values (a balance, a total, a look): while a request is in flight, newer writes replace
//   the queued one and only the latest is sent when it ends.
// - Deltas (seconds added): every write is sent, in order.
// A read of the same value waits with WhenIdle, so it never returns what the server held before a
// write that was already made; generation() tells a reply whether writes were made while it flew.
class WriteChannel {
public:
    enum class Kind { Absolute, Delta };
    // Starts the request for `calls` writes (an absolute write also answers for those it replaced)
    // and calls done() exactly once when the request has ended, whatever its outcome.
    using Send = std::function<void(int calls, std::function<void()> done)>;

    explicit WriteChannel(Kind kind = Kind::Absolute) : kind_(kind) {}
    WriteChannel(const WriteChannel&) = delete;
    WriteChannel& operator=(const WriteChannel&) = delete;

    void Submit(Send send);
    void WhenIdle(std::function<void()> fn);  // now when idle, else once nothing is in flight or queued

    bool busy() const { return busy_; }
    size_t queued() const { return queue_.size(); }
    uint64_t generation() const { return generation_; }

private:
    struct Queued {
        Send send;
        int calls;
    };
    void Start(Queued next);
    void Finished();

    Kind kind_;
    bool busy_ = false;
    uint64_t generation_ = 0;
    std::deque<Queued> queue_;
    std::vector<std::function<void()>> idle_;
};

}  // namespace bix
