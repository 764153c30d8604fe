/*
 * Runs an HTTP server inside the test process, on its own thread, and plays back canned JSON. The
 * test registers answers by exact path while the handler looks them up on a server thread, so both
 * sides take the same mutex. A request is recorded before its answer is looked up, so a path
 * without an answer still counts and gets a 404. Construction returns once the server is running,
 * and destruction ends it.
 */
#pragma once
#include <httplib.h>

#include <chrono>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

namespace bix::test {

// A backend peer on 127.0.0.1 that answers each path with what the test asked for and records every
// request, so a test can give the client answers the real stand-in never would (oversized results,
// garbage, script errors).
class FakeBackend {
public:
    struct Seen {
        std::string path, authorization, entityToken, contentType;
        nlohmann::json body;
    };

    FakeBackend() {
        svr_.Post(
            R"(/(Client|CloudScript)/(\w+))", [this](const httplib::Request& req, httplib::Response& res) {
                std::lock_guard lock(mu_);
                // With exceptions turned off, a body that is not JSON is stored as a discarded
                // value instead of throwing on the server thread.
                seen_.push_back({req.path, req.get_header_value("X-Authorization"),
                                 req.get_header_value("X-EntityToken"), req.get_header_value("Content-Type"),
                                 nlohmann::json::parse(req.body, nullptr, false)});
                auto it = answers_.find(req.path);
                if (it == answers_.end()) {
                    res.status = 404;
                    res.set_content(R"({"code":404,"status":"NotFound","error":"NotFound","errorCode":1071})",
                                    "application/json");
                    return;
                }
                res.status = it->second.status;
                res.set_content(it->second.body, "application/json");
            });
        // One request per connection, so an idle kept-open connection does not occupy a worker
        // when the server is stopped.
        svr_.set_keep_alive_max_count(1);
        // The system picks a free port. Binding before the thread starts means port_ is set before
        // url() can be called.
        port_ = svr_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { svr_.listen_after_bind(); });
        while (!svr_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~FakeBackend() {
        // Stopping makes listen_after_bind return; without it the join would wait forever.
        svr_.stop();
        thread_.join();
    }

    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

    // The answer for one operation: a success envelope around `data`, or a raw body.
    void Ok(const std::string& path, const nlohmann::json& data) {
        Raw(path, nlohmann::json{{"code", 200}, {"status", "OK"}, {"data", data}}.dump());
    }
    void Error(const std::string& path, int code, const std::string& name, int errorCode,
               const std::string& message) {
        Raw(path,
            nlohmann::json{{"code", code},
                           {"status", "BadRequest"},
                           {"error", name},
                           {"errorCode", errorCode},
                           {"errorMessage", message}}
                .dump(),
            code);
    }
    // Replaces an earlier answer for the same path, so a test can change the reply between two
    // calls.
    void Raw(const std::string& path, std::string body, int status = 200) {
        std::lock_guard lock(mu_);
        answers_[path] = {status, std::move(body)};
    }

    std::vector<Seen> seen() const {
        std::lock_guard lock(mu_);
        return seen_;
    }
    size_t count() const {
        std::lock_guard lock(mu_);
        return seen_.size();
    }

private:
    struct Answer {
        int status = 200;
        std::string body;
    };
    httplib::Server svr_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mu_;
    std::map<std::string, Answer> answers_;
    std::vector<Seen> seen_;
};

}  // namespace bix::test
