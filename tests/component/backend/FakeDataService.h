#pragma once
#include <httplib.h>

#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace bix::test {

// A data service on 127.0.0.1 that answers each path with a fixed text, optionally late, and writes
// down every form in the order it arrived, so a test can see what reached the server and when.
class FakeDataService {
public:
    struct Seen {
        std::string path, form;
    };

    FakeDataService() {
        svr_.Post(".*", [this](const httplib::Request& req, httplib::Response& res) {
            Canned a;
            {
                std::lock_guard lock(mu_);
                auto it = answers_.find(req.path + "?" + req.body);
                if (it == answers_.end()) it = answers_.find(req.path);
                if (it != answers_.end()) a = it->second;
            }
            if (a.delayMs) std::this_thread::sleep_for(std::chrono::milliseconds(a.delayMs));
            {
                std::lock_guard lock(mu_);
                seen_.push_back({req.path, req.body});  // when it is answered, not when it came
                if (a.once)
                    answers_.erase(answers_.count(req.path + "?" + req.body) ? req.path + "?" + req.body
                                                                             : req.path);
            }
            res.set_content(a.text, "text/plain");
        });
        svr_.new_task_queue = [] { return new httplib::ThreadPool(8); };
        svr_.set_keep_alive_max_count(1);
        port_ = svr_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { svr_.listen_after_bind(); });
        while (!svr_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~FakeDataService() {
        svr_.stop();
        thread_.join();
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

    // The text for `path`; `once` makes the next request of that path fall back to the empty reply.
    void Answer(const std::string& path, std::string text, int delayMs = 0, bool once = false) {
        std::lock_guard lock(mu_);
        answers_[path] = {std::move(text), delayMs, once};
    }
    // The text for `path` sent exactly `form`, ahead of the path's own answer.
    void AnswerForm(const std::string& path, const std::string& form, std::string text, int delayMs = 0) {
        Answer(path + "?" + form, std::move(text), delayMs);
    }
    std::vector<Seen> seen() const {
        std::lock_guard lock(mu_);
        return seen_;
    }
    std::vector<std::string> Forms(const std::string& path) const {
        std::vector<std::string> out;
        for (const auto& s : seen())
            if (s.path == path) out.push_back(s.form);
        return out;
    }
    void Clear() {
        std::lock_guard lock(mu_);
        seen_.clear();
    }

private:
    struct Canned {
        std::string text;
        int delayMs = 0;
        bool once = false;
    };
    httplib::Server svr_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mu_;
    std::map<std::string, Canned> answers_;
    std::vector<Seen> seen_;
};

}  // namespace bix::test
