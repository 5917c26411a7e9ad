/*
 * Owns coroutine frames and passes control between nested routines. Awaiting a child gives it the
 * parent's state and starts it at once; when it ends, its final awaiter resumes the parent, which
 * rethrows the child's exception and destroys its frame.
 */
#include "engine/Routine.h"

#include "engine/RoutineScheduler.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) {
            handle_.destroy();
        }
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) {
        handle_.destroy();
    }
}

Routine::NestedAwaiter::~NestedAwaiter() {
    if (child) {
        child.destroy();
    }
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
    promise_type& inner = child.promise();
    inner.state = parent.promise().state;
    inner.continuation = parent;
    detail::SetRoutineLeaf(inner.state, child);
    return child;
}

void Routine::NestedAwaiter::await_resume() const {
    if (child && child.promise().exception) {
        std::rethrow_exception(child.promise().exception);
    }
}

// Returning a handle resumes it without growing the stack. A root has no continuation, so control
// goes back to whoever resumed the routine, and the frame stays suspended for its end and
// exception to be read.
std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
    promise_type& promise = finished.promise();
    if (promise.continuation) {
        detail::SetRoutineLeaf(promise.state, promise.continuation);
        return promise.continuation;
    }
    return std::noop_coroutine();
}

} // namespace engine
