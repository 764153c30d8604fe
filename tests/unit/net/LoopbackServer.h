#pragma once
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace bix::test {

// A real HTTP peer on 127.0.0.1 with the few behaviours the client tests need.
class LoopbackServer {
public:
    LoopbackServer() {
        svr_.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hola", "text/plain");
        });
        svr_.Get("/empty",
                 [](const httplib::Request&, httplib::Response& res) { res.set_content("", "text/plain"); });
        svr_.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("nope", "text/plain");
        });
        svr_.Get("/redirect",
                 [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
        // Echoes what arrived: the headers the client tests care about, then the raw body.
        svr_.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_header_value("Content-Type") + "\n" +
                                req.get_header_value("X-Authorization") + "\n" +
                                req.get_header_value("X-EntityToken") + "\n" + req.body,
                            "text/plain");
        });
        svr_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            for (int i = 0; i < 300 && !stopping_; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            res.set_content("late", "text/plain");
        });
        // A reply that keeps streaming (a type httplib does not compress, so every byte is sent at once);
        // counts the clients that hung up before the end.
        svr_.Get("/stream", [this](const httplib::Request&, httplib::Response& res) {
            ++streaming_;
            res.set_chunked_content_provider(
                "application/octet-stream", [this](size_t, httplib::DataSink& sink) {
                    for (int i = 0; i < 400 && !stopping_; ++i) {
                        if (!sink.write("x", 1)) {
                            ++hungUp_;
                            return false;
                        }
                        std::this_thread::sleep_for(std::chrono::milliseconds(10));
                    }
                    sink.done();
                    return true;
                });
        });
        // Opens only when `gate` requests are waiting at once, so it proves they were in flight together.
        svr_.Get("/gate", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mu_);
            ++arrived_;
            cv_.notify_all();
            bool open =
                cv_.wait_for(lock, std::chrono::seconds(10), [&] { return arrived_ >= gate || stopping_; });
            res.set_content(open && !stopping_ ? "open" : "closed", "text/plain");
        });
        svr_.set_keep_alive_max_count(1);  // otherwise stop() waits out an idle keep-alive connection
        port_ = svr_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { svr_.listen_after_bind(); });
        while (!svr_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() {
        stopping_ = true;
        cv_.notify_all();
        svr_.stop();
        thread_.join();
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    int hungUp() const { return hungUp_; }
    int streaming() const { return streaming_; }

    int gate = 5;

private:
    httplib::Server svr_;
    int port_ = 0;
    std::thread thread_;
    std::atomic<bool> stopping_{false};
    std::atomic<int> hungUp_{0}, streaming_{0};
    std::mutex mu_;
    std::condition_variable cv_;
    int arrived_ = 0;
};

}  // namespace bix::test
