/*
 * Runs queued functions on a fixed set of threads that share one queue under one mutex. Workers
 * sleep on wake_ and take tasks through RunOne, which runs them unlocked. RunAll puts its batch in
 * the same queue and helps drain it, so its caller may also run tasks that others queued. idle_
 * signals both an idle pool and a finished batch, so waiters recheck their own condition.
 */
#include "platform/core/TaskPool.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <memory>

#include "platform/core/Log.h"

namespace bix {

TaskPool::TaskPool(size_t threads) {
    for (size_t i = 0; i < std::max<size_t>(threads, 1); ++i) workers_.emplace_back([this] { Work(); });
}

TaskPool::~TaskPool() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    for (auto& t : workers_) t.join();
}

size_t TaskPool::DefaultThreads(size_t cap) {
    size_t n = std::thread::hardware_concurrency();
    // The core count may be reported as 0, which gives one worker; 8 cores with a cap of 4 give 4.
    return std::clamp<size_t>(n > 1 ? n - 1 : 1, 1, std::max<size_t>(cap, 1));
}

// Runs the front task with the lock released; false when there is none.
bool TaskPool::RunOne(std::unique_lock<std::mutex>& lock) {
    if (queue_.empty()) return false;
    auto task = std::move(queue_.front());
    queue_.pop_front();
    // Counted before unlocking, so WaitIdle does not take an empty queue for an idle pool.
    ++running_;
    lock.unlock();
    try {
        task();
    } catch (const std::exception& e) {
        LogError(std::string("worker task failed: ") + e.what());
    } catch (...) {
        LogError("worker task failed");
    }
    lock.lock();
    --running_;
    if (queue_.empty() && running_ == 0) idle_.notify_all();
    return true;
}

void TaskPool::Work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stop_ || !queue_.empty(); });
        // A stopping worker leaves only once the queue is empty.
        if (!RunOne(lock) && stop_) return;
    }
}

void TaskPool::RunAll(std::vector<std::function<void()>>& tasks) {
    if (tasks.empty()) return;
    // Each task of the batch counts itself done, even when it throws; the caller works the queue
    // until its batch is done.
    auto left = std::make_shared<std::atomic<size_t>>(tasks.size());
    std::unique_lock<std::mutex> lock(mutex_);
    for (auto& t : tasks)
        queue_.emplace_back([this, t = std::move(t), left] {
            struct Done {
                TaskPool* pool;
                std::atomic<size_t>* left;
                ~Done() {
                    if (left->fetch_sub(1) != 1) return;
                    // Taking the mutex keeps this signal from falling between the caller's check
                    // of left and its sleep.
                    std::lock_guard<std::mutex> g(pool->mutex_);
                    pool->idle_.notify_all();
                }
            } done{this, left.get()};
            t();
        });
    tasks.clear();
    wake_.notify_all();
    while (left->load() > 0)
        if (!RunOne(lock)) idle_.wait(lock, [&] { return left->load() == 0 || !queue_.empty(); });
}

void TaskPool::Post(std::function<void()> task) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        queue_.push_back(std::move(task));
    }
    wake_.notify_one();
}

// Must not be called from a task, whose own running_ count would block it forever.
void TaskPool::WaitIdle() {
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [&] { return queue_.empty() && running_ == 0; });
}

}  // namespace bix
