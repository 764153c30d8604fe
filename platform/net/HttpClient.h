#pragma once
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/net/HttpReply.h"
#include "platform/net/HttpRequest.h"

namespace bix {

// The process's HTTP client: libcurl's multi interface on one worker thread, so many requests run
// at once without blocking a frame. Replies are handed back on the thread that calls Poll() (the main
// thread, through the engine's network module at the start of every frame). A request tied to an
// owner is aborted, and never answered, once that owner is destroyed.
class HttpClient {
public:
    using Callback = std::function<void(const HttpReply&)>;
    using RequestId = uint64_t;

    static HttpClient& Instance();
    ~HttpClient();

    RequestId Send(HttpRequest request, std::shared_ptr<Lifeline> owner, Callback done);
    void Cancel(RequestId id);  // no reply will be delivered
    void CancelAll();

    // Aborts the requests of dead owners and delivers finished replies; returns how many were delivered.
    size_t Poll();
    size_t inFlight() const;  // sent, not yet delivered or cancelled
    // Blocks until a reply is ready to be delivered or the time is up; true when one is ready.
    bool WaitForReply(std::chrono::milliseconds limit);

    static constexpr size_t kMaxReplyBytes = 32u << 20;

private:
    HttpClient();
    struct Waiting {
        std::shared_ptr<Lifeline> owner;
        bool owned = false;
        Callback done;
    };
    struct Job {
        RequestId id;
        HttpRequest request;
    };
    struct Finished {
        RequestId id;
        HttpReply reply;
    };
    void EnsureWorker();
    void Run();
    void Wake();

    // Main thread only.
    std::unordered_map<RequestId, Waiting> waiting_;
    RequestId nextId_ = 1;

    // Shared with the worker, under mu_.
    mutable std::mutex mu_;
    std::deque<Job> incoming_;
    std::vector<RequestId> cancels_;
    std::vector<Finished> finished_;
    std::condition_variable replied_;
    bool stop_ = false;

    void* multi_ = nullptr;  // CURLM*, created before the worker starts
    std::thread worker_;
};

}  // namespace bix
