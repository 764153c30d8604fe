#pragma once
// A small HTTP proxy for fault tests: it stands between the game and the local stand-in and, on the
// paths it is told, answers 500, answers garbage, hangs, or forwards the request and then loses the
// answer, a set number of times before it lets requests through again.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace bix::test {

class FaultProxy {
public:
    enum class Fault { None, Status500, Garbage, Hang, LoseAnswer };

    static Fault Parse(const std::string& name) {
        if (name == "500") return Fault::Status500;
        if (name == "garbage") return Fault::Garbage;
        if (name == "hang") return Fault::Hang;
        if (name == "lose") return Fault::LoseAnswer;
        return Fault::None;
    }

    ~FaultProxy() { Stop(); }

    // Listens on 127.0.0.1 (port 0: any free one) and forwards to upstream ("http://127.0.0.1:N").
    bool Start(const std::string& upstream, int port = 0) {
        upstream_ = upstream;
        server_ = std::make_unique<httplib::Server>();
        server_->new_task_queue = [] { return new httplib::ThreadPool(16); };
        auto handler = [this](const httplib::Request& req, httplib::Response& res) { Handle(req, res); };
        server_->Get(".*", handler);
        server_->Post(".*", handler);
        port_ = port > 0 ? (server_->bind_to_port("127.0.0.1", port) ? port : -1)
                         : server_->bind_to_any_port("127.0.0.1");
        if (port_ <= 0) return false;
        stopping_ = false;
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        for (int i = 0; i < 5000 && !server_->is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));  // so a Stop right away reaches it
        return true;
    }
    void Stop() {
        {
            std::lock_guard<std::mutex> hold(lock_);
            stopping_ = true;
        }
        wake_.notify_all();
        if (server_) server_->stop();
        if (thread_.joinable()) thread_.join();
        server_.reset();
    }
    int port() const { return port_; }
    std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

    // After `skip` requests let through, the next `times` requests whose path starts with prefix get
    // the fault (-1: until cleared).
    void Set(const std::string& prefix, Fault fault, int times = -1, int skip = 0) {
        std::lock_guard<std::mutex> hold(lock_);
        rules_[prefix] = Rule{fault, times, skip};
    }
    void Clear() {
        std::lock_guard<std::mutex> hold(lock_);
        rules_.clear();
        ++clears_;
        wake_.notify_all();
    }
    int faulted() const { return faulted_; }
    // Disarmed, the proxy lets everything through until armed (or asked for kArmPath).
    void Arm(bool on) {
        std::lock_guard<std::mutex> hold(lock_);
        armed_ = on;
    }
    static constexpr const char* kArmPath = "/__faultproxy/arm";

private:
    struct Rule {
        Fault fault;
        int times;
        int skip;
    };

    // The longest matching prefix decides; a rule still letting requests through lets this one through.
    Fault Take(const std::string& path) {
        std::lock_guard<std::mutex> hold(lock_);
        if (!armed_) return Fault::None;
        Rule* best = nullptr;
        size_t length = 0;
        for (auto& [prefix, rule] : rules_)
            if (path.rfind(prefix, 0) == 0 && rule.times != 0 && rule.fault != Fault::None &&
                (!best || prefix.size() > length))
                best = &rule, length = prefix.size();
        if (!best) return Fault::None;
        if (best->skip > 0) {
            --best->skip;
            return Fault::None;
        }
        if (best->times > 0) --best->times;
        ++faulted_;
        return best->fault;
    }
    // Holds the request unanswered until the rules are cleared, the proxy stops or a minute passed;
    // the client gives up long before.
    void HangUp() {
        std::unique_lock<std::mutex> hold(lock_);
        const int clears = clears_;
        wake_.wait_for(hold, std::chrono::seconds(60), [&] { return stopping_ || clears_ != clears; });
    }

    void Handle(const httplib::Request& req, httplib::Response& res) {
        if (req.path == kArmPath) {  // a scenario arms the rules once its player exists
            Arm(true);
            res.set_content("armed", "text/plain");
            return;
        }
        Fault fault = Take(req.path);
        if (fault == Fault::Status500) {
            res.status = 500;
            res.set_content("", "text/plain");
            return;
        }
        if (fault == Fault::Garbage) {
            res.status = 200;
            res.set_content(std::string("\x89PNG\r\n<html>{\"oops\":,,", 23) + std::string(40, '\xff'),
                            "text/plain");
            return;
        }
        if (fault == Fault::Hang) {
            HangUp();
            res.status = 503;
            return;
        }
        httplib::Client up(upstream_);
        up.set_read_timeout(30, 0);
        std::string target = req.target.empty() ? req.path : req.target;
        httplib::Result r = req.method == "GET" ? up.Get(target.c_str())
                                                : up.Post(target.c_str(), req.body,
                                                          req.get_header_value("Content-Type").c_str());
        if (fault == Fault::LoseAnswer) {  // the service has done the work; its answer never arrives
            HangUp();
            res.status = 503;
            return;
        }
        if (!r) {
            res.status = 502;
            return;
        }
        res.status = r->status;
        res.set_content(r->body, r->get_header_value("Content-Type").c_str());
    }

    std::string upstream_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex lock_;
    std::condition_variable wake_;
    bool stopping_ = false;
    bool armed_ = true;
    int clears_ = 0;
    std::map<std::string, Rule> rules_;
    std::atomic<int> faulted_{0};
};

}  // namespace bix::test
