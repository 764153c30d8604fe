/*
 * Ties a running coroutine to its RoutineTask, whose current handle is the innermost suspended
 * step. Awaiting a child passes the task down and makes the child current; finishing hands control
 * back to the parent. The wait types store their handle with the time, frame or condition to wait
 * for, and record nothing when the coroutine has no task.
 */
#include "platform/core/Routine.h"

#include <exception>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace bix {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    if (p.continuation && !p.failed) {
        if (p.task) p.task->current = p.continuation;
        // Returning the handle resumes the parent directly, without growing the stack.
        return p.continuation;
    }
    // A failed child ends the whole step; the scheduler frees the frames.
    if (p.task) p.task->done = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() noexcept {
    // Read by the final await_suspend, which runs after this and then leaves the parent suspended.
    failed = true;
    try {
        throw;
    } catch (const std::exception& e) {
        LogError(std::string("a step failed: ") + e.what());
    } catch (...) {
        LogError("a step failed");
    }
}

// With A awaiting B awaiting C, current is C until C ends, then B.
std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    RoutineTask* task = parent.promise().task;
    h_.promise().task = task;
    h_.promise().continuation = parent;
    if (task) task->current = h_;
    return h_;
}

namespace {
RoutineTask* TaskOf(Routine::Handle h) {
    return h.promise().task;
}
}  // namespace

void WaitForSeconds::await_suspend(Routine::Handle h) const noexcept {
    if (auto* t = TaskOf(h)) {
        t->current = h;
        t->wait = WaitKind::ScaledUntil;
        // Fixed at the moment of the await: at time 10, a wait of 0.5 runs until 10.5.
        t->until = Time::time() + seconds;
    }
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const noexcept {
    if (auto* t = TaskOf(h)) {
        t->current = h;
        t->wait = WaitKind::UnscaledUntil;
        t->until = Time::unscaledTime() + seconds;
    }
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
    if (auto* t = TaskOf(h)) {
        t->current = h;
        t->wait = WaitKind::NextFrame;
        t->frame = Time::frameCount();
    }
}

void EndOfFrame::await_suspend(Routine::Handle h) const noexcept {
    if (auto* t = TaskOf(h)) {
        t->current = h;
        t->wait = WaitKind::EndOfFrame;
        t->frame = Time::frameCount();
    }
}

void WaitUntil::await_suspend(Routine::Handle h) const {
    if (auto* t = TaskOf(h)) {
        t->current = h;
        t->wait = WaitKind::Until;
        // Has to be a copy, because the WaitUntil may be gone before the check: Pending awaits
        // through a local one.
        t->ready = condition;
    }
}

}  // namespace bix
