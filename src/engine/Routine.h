#pragma once

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

namespace detail {

struct RoutineState;
class RoutineScheduler;

enum class RoutineWaitKind {
    None,
    NextFrame,
    Seconds,
    SecondsRealtime,
    Until,
    While,
    EndOfFrame,
    FixedUpdate
};

// Records what the suspended coroutine `leaf` of a routine waits for.
void SuspendRoutine(RoutineState* state, std::coroutine_handle<> leaf, RoutineWaitKind kind, float seconds,
                    const std::function<bool()>* condition);
void SetRoutineLeaf(RoutineState* state, std::coroutine_handle<> leaf) noexcept;

} // namespace detail

// Base of everything a routine can co_await.
struct RoutineWait {};

namespace detail {

template <RoutineWaitKind Kind>
struct SimpleWait : RoutineWait {
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> handle) const {
        SuspendRoutine(handle.promise().state, handle, Kind, 0.0f, nullptr);
    }
    void await_resume() const noexcept {}
};

template <RoutineWaitKind Kind>
struct TimedWait : RoutineWait {
    explicit TimedWait(float waitSeconds) : seconds(waitSeconds) {}
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> handle) const {
        SuspendRoutine(handle.promise().state, handle, Kind, seconds, nullptr);
    }
    void await_resume() const noexcept {}
    float seconds;
};

template <RoutineWaitKind Kind, bool ContinueWhen>
struct ConditionWait : RoutineWait {
    explicit ConditionWait(std::function<bool()> waitCondition) : condition(std::move(waitCondition)) {}
    // Checked at once: a condition that already holds does not cost a frame.
    bool await_ready() const { return !condition || condition() == ContinueWhen; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> handle) const {
        SuspendRoutine(handle.promise().state, handle, Kind, 0.0f, &condition);
    }
    void await_resume() const noexcept {}
    std::function<bool()> condition;
};

} // namespace detail

// co_await NextFrame{}: resume in the routine step of the next frame.
using NextFrame = detail::SimpleWait<detail::RoutineWaitKind::NextFrame>;
// Resume once this many seconds of scaled time have passed (the next frame at the earliest).
using WaitForSeconds = detail::TimedWait<detail::RoutineWaitKind::Seconds>;
// The same in real (unscaled, unclamped) time.
using WaitForSecondsRealtime = detail::TimedWait<detail::RoutineWaitKind::SecondsRealtime>;
// Resume when the condition holds (checked at once, then once a frame).
using WaitUntil = detail::ConditionWait<detail::RoutineWaitKind::Until, true>;
// Resume when the condition no longer holds (checked at once, then once a frame).
using WaitWhile = detail::ConditionWait<detail::RoutineWaitKind::While, false>;
// Resume at the end of this frame, after the render hook.
using WaitForEndOfFrame = detail::SimpleWait<detail::RoutineWaitKind::EndOfFrame>;
// Resume after the next fixed step (its FixedUpdate calls and physics).
using WaitForFixedUpdate = detail::SimpleWait<detail::RoutineWaitKind::FixedUpdate>;

// A resumable routine: a C++20 coroutine that a script runs with StartCoroutine. Inside it,
// `co_await` one of the waits above, or another Routine to run it to its end first.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // Runs a nested routine; the outer one continues when it ends (at once if it never waits).
    struct NestedAwaiter {
        explicit NestedAwaiter(Handle nested) noexcept : child(nested) {}
        NestedAwaiter(NestedAwaiter&& other) noexcept : child(std::exchange(other.child, {})) {}
        NestedAwaiter(const NestedAwaiter&) = delete;
        NestedAwaiter& operator=(const NestedAwaiter&) = delete;
        NestedAwaiter& operator=(NestedAwaiter&&) = delete;
        ~NestedAwaiter();
        bool await_ready() const noexcept { return !child; }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const;
        Handle child; // owned: destroyed with the awaiter, also when the outer routine is stopped
    };

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { exception = std::current_exception(); }

        template <class W>
        requires std::derived_from<std::remove_cvref_t<W>, RoutineWait> W && await_transform(W&& wait)
        const noexcept { return std::forward<W>(wait); }
        NestedAwaiter await_transform(Routine&& child) const noexcept {
            return NestedAwaiter(child.Release());
        }

        detail::RoutineState* state = nullptr;
        std::coroutine_handle<> continuation; // the routine that awaits this one
        std::exception_ptr exception;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    explicit operator bool() const { return static_cast<bool>(handle_); }

private:
    friend class detail::RoutineScheduler;
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle Release() { return std::exchange(handle_, {}); }

    Handle handle_;
};

// What StartCoroutine hands back, to stop that routine later. An empty handle stops nothing.
class Coroutine {
public:
    Coroutine() = default;
    explicit operator bool() const { return id_ != 0; }
    std::uint64_t id() const { return id_; }

private:
    friend class MonoBehaviour;
    explicit Coroutine(std::uint64_t id) : id_(id) {}
    std::uint64_t id_ = 0;
};

} // namespace engine
