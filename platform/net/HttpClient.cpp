/*
 * Runs HTTP transfers on one worker thread and hands their results back to the thread that polls.
 * Send files the callback in waiting_ and queues a job under mu_; Run turns jobs into curl
 * handles, drives them side by side and queues the results in finished_; Poll matches those to
 * waiting_ by id and runs the callbacks. waiting_ has no lock, so Send, Cancel and Poll must share
 * one thread. An id no longer in waiting_ counts as cancelled, which is how a result that crosses
 * a Cancel gets dropped.
 */
#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <exception>

#include "platform/app/Settings.h"
#include "platform/core/Log.h"
#include "platform/text/NumberFormat.h"

namespace bix {
namespace {

bool StartsWith(std::string_view s, std::string_view p) {
    return s.substr(0, p.size()) == p;
}

// Refuses what curl would otherwise accept: other schemes (file://, ...) and header text that could
// smuggle extra header lines.
std::string Validate(const HttpRequest& r) {
    if (!StartsWith(r.url, "http://") && !StartsWith(r.url, "https://"))
        return "unsupported URL: only http and https";
    if (r.url.find_first_of("\r\n \t") != std::string::npos) return "invalid URL";
    if (r.method != "GET" && r.method != "POST") return "unsupported method " + r.method;
    for (const auto& [name, value] : r.headers) {
        if (name.empty() || name.find_first_of(":\r\n \t") != std::string::npos) return "invalid header name";
        // Values may hold spaces and colons; only line breaks are refused.
        if (value.find_first_of("\r\n") != std::string::npos) return "invalid header value for " + name;
    }
    return {};
}

// One request while curl works on it. curl keeps raw pointers to this object and to its strings,
// so it stays at one heap address until its handle has left the multi handle.
struct Transfer {
    HttpClient::RequestId id = 0;
    HttpRequest request;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    bool tooLarge = false;
    char errbuf[CURL_ERROR_SIZE] = {};
    ~Transfer() {
        // The easy handle goes first because it still refers to the header list.
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }
};

// Receives the body piece by piece. The limit is tested before appending, so a body of exactly
// 33554432 bytes passes and one more byte fails the transfer. tooLarge lets ReplyOf tell this
// abort from other write errors.
size_t OnData(char* data, size_t size, size_t n, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t bytes = size * n;
    if (t->body.size() + bytes > HttpClient::kMaxReplyBytes) {
        t->tooLarge = true;
        return 0;  // aborts the transfer
    }
    t->body.append(data, bytes);
    return bytes;
}

// Builds a ready but not yet started transfer. If curl gives no handle, the result has a null
// easy, which Run turns into an error reply.
std::unique_ptr<Transfer> MakeTransfer(HttpClient::RequestId id, HttpRequest req) {
    auto t = std::make_unique<Transfer>();
    t->id = id;
    t->request = std::move(req);
    t->easy = curl_easy_init();
    if (!t->easy) return t;
    CURL* e = t->easy;
    const HttpRequest& r = t->request;
    curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect never downgrades an https request to plain http.
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, StartsWith(r.url, "https://") ? "https" : "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps curl from using signals for timeouts, which would be unsuitable off the main thread.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    // The floor gives at least 1 ms, since curl reads 0 as no timeout at all: 2.5 becomes 2500,
    // and 0 or a negative value becomes 1.
    long timeoutMs = static_cast<long>(std::max(0.001, r.timeoutSeconds) * 1000);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, timeoutMs);
    // Connecting gets at most 10 seconds of the whole: 10000 ms under the default 20 seconds, 3000
    // ms under a 3 second timeout.
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, std::min(timeoutMs, 10000L));
    // Compressed replies from a remote service; the embedded one answers on this machine, where
    // compressing (the server library picks its slowest brotli) costs far more than the bytes.
    bool loopback = StartsWith(r.url, "http://127.0.0.1:") || StartsWith(r.url, "http://127.0.0.1/") ||
                    StartsWith(r.url, "http://localhost:") || StartsWith(r.url, "http://localhost/") ||
                    StartsWith(r.url, "http://[::1]");
    if (!loopback) curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(e, CURLOPT_USERAGENT, "Bix/5.1");
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, OnData);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errbuf);
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
    if (r.method == "POST") {
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        // With an explicit size curl does not measure the body with strlen, so zero bytes inside
        // it are sent too.
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.body.c_str());  // request outlives the transfer
    }
    // No "Expect: 100-continue" round trip for small posts.
    t->headers = curl_slist_append(t->headers, "Expect:");
    for (const auto& [name, value] : r.headers)
        t->headers = curl_slist_append(t->headers, (name + ": " + value).c_str());
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
    return t;
}

// Turns curl's result into a reply. It moves the body out, so it is good for one call per
// transfer.
HttpReply ReplyOf(Transfer& t, CURLcode code) {
    HttpReply reply;
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    reply.status = status;
    if (code == CURLE_OK) {
        reply.text = std::move(t.body);
        if (status >= 400) reply.error = "HTTP " + std::to_string(status);
        return reply;
    }
    // A transfer can break after the status line arrived, say 200 and then a lost connection.
    // Resetting to 0 makes answered() false, and the partial body is not passed on.
    reply.status = 0;
    reply.timedOut = code == CURLE_OPERATION_TIMEDOUT;
    // Tested first, because curl itself would report only a write error.
    if (t.tooLarge)
        reply.error = "reply larger than " + std::to_string(HttpClient::kMaxReplyBytes) + " bytes";
    else
        reply.error = t.errbuf[0] ? t.errbuf : curl_easy_strerror(code);
    return reply;
}

}  // namespace

HttpClient& HttpClient::Instance() {
    static HttpClient client;
    return client;
}

// The global setup must precede any other curl call. If multi_ stays null, Send answers each
// request with an error and starts no worker.
HttpClient::HttpClient() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
}

HttpClient::~HttpClient() {
    {
        std::lock_guard lock(mu_);
        stop_ = true;
    }
    // Wakes the worker so that it sees stop_ now rather than when its poll ends. The join must
    // come before the cleanup, as Run uses multi_ until it returns.
    Wake();
    if (worker_.joinable()) worker_.join();
    if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
    curl_global_cleanup();
}

// curl allows this multi call from another thread. A wakeup sent before the worker starts polling
// is kept and ends the next poll at once, so none is lost.
void HttpClient::Wake() {
    if (multi_) curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

void HttpClient::EnsureWorker() {
    if (!worker_.joinable()) worker_ = std::thread([this] { Run(); });
}

// Queues the request and returns its id at once. The "http-timeout" test compares values, so a
// caller who sets 20 explicitly counts as having left the default.
HttpClient::RequestId HttpClient::Send(HttpRequest request, std::shared_ptr<Lifeline> owner, Callback done) {
    // The "http-timeout" setting (seconds) shortens every request left at the default wait: fault
    // trials and tests that must see a hanging service give up.
    if (request.timeoutSeconds == HttpRequest{}.timeoutSeconds)
        if (auto t = NumberFormat::ParseDouble(Settings::Get("http-timeout")); t && *t > 0)
            request.timeoutSeconds = *t;
    RequestId id = nextId_++;
    Waiting w;
    // Remembers whether an owner was given, so Poll does not take a request sent without one for a
    // request whose owner is gone.
    w.owned = owner != nullptr;
    w.owner = std::move(owner);
    w.done = std::move(done);
    waiting_.emplace(id, std::move(w));
    std::string invalid = multi_ ? Validate(request) : "network is not available";
    {
        std::lock_guard lock(mu_);
        if (!invalid.empty()) {
            // Answered like any other failure: later, on the main thread, never inside Send.
            HttpReply r;
            r.error = invalid;
            finished_.push_back({id, std::move(r)});
            replied_.notify_all();
            return id;
        }
        incoming_.push_back({id, std::move(request)});
    }
    EnsureWorker();
    Wake();
    return id;
}

// Erasing the entry is what rules out a callback; the queued id merely lets the worker stop the
// transfer early. Unknown or already delivered ids do nothing.
void HttpClient::Cancel(RequestId id) {
    if (waiting_.erase(id) == 0) return;
    {
        std::lock_guard lock(mu_);
        cancels_.push_back(id);
    }
    Wake();
}

void HttpClient::CancelAll() {
    std::vector<RequestId> ids;
    // The ids are copied first because Cancel erases from waiting_, which would break this loop.
    for (auto& [id, w] : waiting_) ids.push_back(id);
    for (RequestId id : ids) Cancel(id);
}

size_t HttpClient::inFlight() const {
    return waiting_.size();
}

// A result for a cancelled request also counts as ready, so true does not promise that the next
// Poll delivers something. Shutdown ends the wait early.
bool HttpClient::WaitForReply(std::chrono::milliseconds limit) {
    std::unique_lock lock(mu_);
    return replied_.wait_for(lock, limit, [&] { return !finished_.empty() || stop_; }) && !finished_.empty();
}

size_t HttpClient::Poll() {
    std::vector<RequestId> dead;
    for (auto& [id, w] : waiting_)
        if (w.owned && (!w.owner || !w.owner->alive)) dead.push_back(id);
    for (RequestId id : dead) Cancel(id);

    std::vector<Finished> done;
    {
        std::lock_guard lock(mu_);
        // Taking the whole batch lets callbacks run without mu_, which Send and Cancel lock
        // themselves. Results queued from now on wait for the next Poll.
        done.swap(finished_);
    }
    size_t delivered = 0;
    for (auto& f : done) {
        auto it = waiting_.find(f.id);
        if (it == waiting_.end()) continue;  // cancelled meanwhile
        // Moved out and erased before the call, so the callback may itself send or cancel requests
        // and inFlight no longer counts this one.
        Waiting w = std::move(it->second);
        waiting_.erase(it);
        // An earlier callback in this batch may have destroyed the owner.
        if (w.owned && (!w.owner || !w.owner->alive)) continue;
        ++delivered;
        if (!w.done) continue;
        // A throwing handler is logged so that the remaining replies still get delivered; its own
        // reply stays counted.
        try {
            w.done(f.reply);
        } catch (const std::exception& e) {
            LogError(std::string("an HTTP reply handler failed: ") + e.what());
        } catch (...) {
            LogError("an HTTP reply handler failed");
        }
    }
    return delivered;
}

// The worker's loop: take queued work, start it, apply cancels, let curl progress, publish
// results, then sleep until there is activity.
void HttpClient::Run() {
    auto* multi = static_cast<CURLM*>(multi_);
    std::unordered_map<RequestId, std::unique_ptr<Transfer>> running;
    for (;;) {
        std::deque<Job> jobs;
        std::vector<RequestId> cancels;
        {
            std::lock_guard lock(mu_);
            if (stop_) break;
            jobs.swap(incoming_);
            cancels.swap(cancels_);
        }
        for (auto& job : jobs) {
            auto t = MakeTransfer(job.id, std::move(job.request));
            if (!t->easy || curl_multi_add_handle(multi, t->easy) != CURLM_OK) {
                HttpReply r;
                r.error = "cannot start the request";
                std::lock_guard lock(mu_);
                finished_.push_back({job.id, std::move(r)});
                replied_.notify_all();
                continue;
            }
            running.emplace(job.id, std::move(t));
        }
        // Cancels follow the new jobs, so a request sent and cancelled before the same pass is
        // already in running and gets stopped.
        for (RequestId id : cancels) {
            auto it = running.find(id);
            if (it == running.end()) continue;
            // The handle must leave the multi handle before erase destroys the Transfer and frees
            // it.
            curl_multi_remove_handle(multi, it->second->easy);
            running.erase(it);
        }
        int active = 0;
        curl_multi_perform(multi, &active);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            Transfer* t = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
            if (!t) continue;
            // The reply and id are taken out first: removing the handle invalidates msg, and
            // erasing the entry destroys *t.
            HttpReply reply = ReplyOf(*t, msg->data.result);
            RequestId id = t->id;
            curl_multi_remove_handle(multi, t->easy);
            running.erase(id);
            std::lock_guard lock(mu_);
            finished_.push_back({id, std::move(reply)});
            replied_.notify_all();
        }
        // Sleeps up to a second, less if a socket becomes active, a curl timer is due or Wake is
        // called.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    for (auto& [id, t] : running) curl_multi_remove_handle(multi, t->easy);
    running.clear();
}

}  // namespace bix
