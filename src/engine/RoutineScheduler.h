#pragma once

#include "engine/Routine.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

namespace engine {

class MonoBehaviour;

namespace detail {

// One started routine: its outermost coroutine, the innermost one that currently waits, and what
// it waits for.
struct RoutineState {
    RoutineScheduler* scheduler = nullptr;
    MonoBehaviour* owner = nullptr;
    std::uint64_t id = 0;
    Routine::Handle root;
    std::coroutine_handle<> leaf;
    RoutineWaitKind kind = RoutineWaitKind::None; // changed through RoutineScheduler::SetWait only
    double until = 0.0;
    std::function<bool()> condition;
    std::int64_t waitFrame = 0;
    bool running = false; // a step of it is on the stack
    bool stopped = false; // stopped or ended: its frame goes as soon as it is not running
    bool retired = false; // its frame is gone; the slot is dropped at the next compaction
};

// The world's routines, resumed at their points of the frame (internal to the engine).
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Runs the first step at once; returns the id of the started routine.
    std::uint64_t Start(MonoBehaviour& owner, Routine routine);
    void Stop(MonoBehaviour& owner, std::uint64_t id);
    void StopAll(MonoBehaviour& owner);

    // Frame points: after the updates (next frame, seconds, conditions), after each fixed step,
    // and at the end of the frame.
    void ResumeFrameWaits();
    void ResumeFixedUpdateWaits();
    void ResumeEndOfFrameWaits();

    std::size_t RunningCount() const;
    // What a routine waits for now; the scheduler counts the routines of each kind of wait, so a point of
    // the frame that none waits for is passed without a walk.
    void SetWait(RoutineState& state, RoutineWaitKind kind) noexcept;
    // A timed wait's end: the frame waits are not walked before the earliest of them.
    void NoteUntil(const RoutineState& state) noexcept;
    // Ends every routine (the world is going away).
    void Clear();

private:
    // Whether a wait is over, or the routine's condition has to be asked.
    enum class Readiness { NotDue, Due, Ask };
    template <class Ready>
    void ResumeWhere(Ready ready);
    // A frame point whose waits are over as soon as it comes (a fixed step, the end of the frame).
    void ResumeWaitsOfKind(RoutineWaitKind kind);
    // Runs the condition of an Until/While wait and resumes the routine when it is met.
    void AskCondition(RoutineState& state);
    void Resume(RoutineState& state);
    void StopState(RoutineState& state);
    void Retire(RoutineState& state);
    void Compact();
    bool AnyWaiting(RoutineWaitKind kind) const { return waiting_[static_cast<std::size_t>(kind)] > 0; }
    // Whether a frame wait may be over: one for the next frame or a condition, or a timed one that may
    // have ended.
    bool AnyFrameWaitDue(double now, double realNow) const;

    std::vector<std::unique_ptr<RoutineState>> states_;
    std::array<std::size_t, static_cast<std::size_t>(RoutineWaitKind::FixedUpdate) + 1> waiting_{};
    bool retiredAny_ = false; // a retired slot waits for the next compaction
    // At or before the end of every timed wait of each clock (none ends earlier).
    double earliestUntil_ = std::numeric_limits<double>::infinity();
    double earliestRealtimeUntil_ = std::numeric_limits<double>::infinity();
    std::uint64_t nextId_ = 1;
    int resuming_ = 0;
};

} // namespace detail
} // namespace engine
