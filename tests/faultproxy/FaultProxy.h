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

    // The next `times` requests whose path starts with prefix get the fault (-1: until cleared).
    void Set(const std::string& prefix, Fault fault, int times = -1) {
        std::lock_guard<std::mutex> hold(lock_);
        rules_[prefix] = Rule{fault, times};
    }
    void Clear() {
        std::lock_guard<std::mutex> hold(lock_);
        rules_.clear();
        ++clears_;
        wake_.notify_all();
    }
    int faulted() const { return faulted_; }

private:
    struct Rule {
        Fault fault;
        int times;
    };

    Fault Take(const std::string& path) {
        std::lock_guard<std::mutex> hold(lock_);
        for (auto& [prefix, rule] : rules_) {
            if (path.rfind(prefix, 0) != 0 || rule.times == 0 || rule.fault == Fault::None) continue;
            if (rule.times > 0) --rule.times;
            ++faulted_;
            return rule.fault;
        }
        return Fault::None;
    }
    // Holds the request unanswered until the rules are cleared, the proxy stops or a minute passed;
    // the client gives up long before.
    void HangUp() {
        std::unique_lock<std::mutex> hold(lock_);
        const int clears = clears_;
        wake_.wait_for(hold, std::chrono::seconds(60), [&] { return stopping_ || clears_ != clears; });
    }

    void Handle(const httplib::Request& req, httplib::Response& res) {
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
    int clears_ = 0;
    std::map<std::string, Rule> rules_;
    std::atomic<int> faulted_{0};
};

}  // namespace bix::test
