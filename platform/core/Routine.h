#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace bix {

class Component;
struct RoutineTask;

// A resumable step owned by a component: a C++20 coroutine started with Component::StartCoroutine.
// It stops with StopAllCoroutines and when its object is deactivated or destroyed; an exception inside
// ends the step and is logged, never escaping into the frame loop.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineTask* task = nullptr;
        std::coroutine_handle<> continuation;  // the awaiting parent step, if any
        bool failed = false;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }
    Handle release() { return std::exchange(h_, {}); }
    bool valid() const { return static_cast<bool>(h_); }

    // Awaiting a routine runs it as a child step of the same owner.
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

private:
    Handle h_;
};

enum class WaitKind { None, NextFrame, EndOfFrame, ScaledUntil, UnscaledUntil, Until };

// What a suspended step waits for; the scheduler checks it every frame.
struct RoutineTask {
    std::shared_ptr<struct Lifeline> owner;
    Component* ownerPtr = nullptr;
    Routine::Handle root;
    std::coroutine_handle<> current;
    WaitKind wait = WaitKind::None;
    double until = 0;
    long long frame = 0;
    std::function<bool()> ready;
    bool running = false, cancelled = false, done = false;
    unsigned long long id = 0;
};

// Awaitables usable inside a Routine.
struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
struct WaitForSecondsRealtime {
    float seconds;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
struct WaitUntil {
    std::function<bool()> condition;
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// A value that arrives later (an HTTP reply, a scene load); awaitable from a Routine.
template <class T>
class Pending {
public:
    struct State {
        bool done = false;
        T value{};
    };
    Pending() : s_(std::make_shared<State>()) {}
    bool IsDone() const { return s_->done; }
    const T& value() const { return s_->value; }
    void Complete(T v) const {
        s_->value = std::move(v);
        s_->done = true;
    }
    const std::shared_ptr<State>& state() const { return s_; }

    bool await_ready() const noexcept { return s_->done; }
    void await_suspend(Routine::Handle h) const {
        WaitUntil w([s = s_] { return s->done; });
        w.await_suspend(h);
    }
    T await_resume() const { return s_->value; }

private:
    std::shared_ptr<State> s_;
};

}  // namespace bix
