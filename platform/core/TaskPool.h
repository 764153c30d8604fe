#pragma once
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace bix {

// A few worker threads for work that needs no engine state (rasterising drawings, cache files).
// RunAll hands out a batch and waits for all of it, the calling thread working too; Post queues a
// task nobody waits for. The destructor finishes what is queued, then joins.
class TaskPool {
public:
    explicit TaskPool(size_t threads);
    ~TaskPool();
    TaskPool(const TaskPool&) = delete;
    TaskPool& operator=(const TaskPool&) = delete;

    // Workers for this machine: the cores but one, at most `cap`, at least one.
    static size_t DefaultThreads(size_t cap = 4);

    void RunAll(std::vector<std::function<void()>>& tasks);
    void Post(std::function<void()> task);
    void WaitIdle();  // until every posted task has run
    size_t threads() const { return workers_.size(); }

private:
    void Work();
    bool RunOne(std::unique_lock<std::mutex>& lock);
    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<std::function<void()>> queue_;
    std::vector<std::thread> workers_;
    size_t running_ = 0;
    bool stop_ = false;
};

}  // namespace bix
