/*
 * Runs routines step by step. Start takes over a routine's frame and runs it to its first wait;
 * each wait records its kind, frame and end time in the RoutineState, and the frame, fixed-step
 * and end-of-frame visits resume what is due. A stopped or finished routine is retired: its frame
 * is destroyed at once, but its slot in `states_` stays until Compact, so that walks keep valid
 * indices. The counts in `waiting_` and the two earliest end times let a visit skip the walk when
 * nothing can be due.
 */
#include "engine/RoutineScheduler.h"

#include "engine/CallbackGuard.h"
#include "engine/MonoBehaviour.h"
#include "engine/Time.h"

#include <algorithm>

namespace engine::detail {

namespace {

void ReportRoutineException(const std::exception_ptr& exception, const Object* owner) {
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        ReportCallbackException(e.what(), owner);
    } catch (...) {
        ReportCallbackException("unknown exception", owner);
    }
}

} // namespace

void SuspendRoutine(RoutineState* state, std::coroutine_handle<> leaf, RoutineWaitKind kind, float seconds,
                    const std::function<bool()>* condition) {
    // The leaf is the innermost coroutine, the one that has to be resumed; the outer ones continue
    // through their awaiters.
    state->leaf = leaf;
    state->scheduler->SetWait(*state, kind);
    state->waitFrame = Time::frameCount();
    switch (kind) {
    case RoutineWaitKind::Seconds:
        state->until = Time::time() + seconds;
        break;
    case RoutineWaitKind::SecondsRealtime:
        state->until = Time::realtimeSinceStartup() + seconds;
        break;
    default:
        state->until = 0.0;
        break;
    }
    // Needs both the kind and `until` in place, since it reads them to lower the matching earliest
    // end time.
    state->scheduler->NoteUntil(*state);
    if (condition != nullptr) {
        state->condition = *condition;
    } else {
        state->condition = nullptr;
    }
}

void SetRoutineLeaf(RoutineState* state, std::coroutine_handle<> leaf) noexcept {
    if (state != nullptr) {
        state->leaf = leaf;
        state->scheduler->SetWait(*state, RoutineWaitKind::None);
    }
}

RoutineScheduler::~RoutineScheduler() {
    Clear();
}

// `routine` must hold a coroutine, since its promise is used right away. The state owns the frame
// from here on, and Retire destroys it.
std::uint64_t RoutineScheduler::Start(MonoBehaviour& owner, Routine routine) {
    auto created = std::make_unique<RoutineState>();
    RoutineState& state = *created;
    state.scheduler = this;
    state.owner = &owner;
    state.id = nextId_++;
    state.root = routine.Release();
    state.leaf = state.root;
    // Set before the first resume, because the routine's first wait reaches the scheduler through
    // this pointer.
    state.root.promise().state = &state;
    states_.push_back(std::move(created));
    owner.routines_.push_back(&state);
    const std::uint64_t id = state.id;
    Resume(state);
    return id;
}

void RoutineScheduler::Stop(MonoBehaviour& owner, std::uint64_t id) {
    for (RoutineState* state : owner.routines_) {
        if (state->id == id) {
            // Stopping may erase the entry from the list being walked, so the loop must end here.
            StopState(*state);
            return;
        }
    }
}

void RoutineScheduler::StopAll(MonoBehaviour& owner) {
    // Backwards: a stopped routine leaves the owner's list unless one of its steps is on the stack.
    for (std::size_t i = owner.routines_.size(); i-- > 0;) {
        // Destroying a frame runs local destructors, which may stop further routines and shrink
        // the list, so the index is checked again.
        if (i < owner.routines_.size()) {
            StopState(*owner.routines_[i]);
        }
    }
}

template <class Ready>
void RoutineScheduler::ResumeWhere(Ready ready) {
    // While this is above 0 the slots are not compacted, so a routine stopped or finished during
    // the walk leaves the indices valid. With nested walks, the outermost one compacts.
    ++resuming_;
    // Routines started during the walk are past `count`: their next step is due on a later visit.
    const std::size_t count = states_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineState* state = states_[i].get();
        // `ready` runs no script code, so it may be asked before whether the routine can be resumed.
        const Readiness readiness = ready(*state);
        if (readiness == Readiness::NotDue || state->stopped || state->running) {
            continue;
        }
        if (readiness == Readiness::Due) {
            Resume(*state);
        } else if (readiness == Readiness::Ask) {
            AskCondition(*state);
        }
    }
    if (--resuming_ == 0) {
        Compact();
    }
}

void RoutineScheduler::AskCondition(RoutineState& state) {
    const bool negated = state.kind == RoutineWaitKind::While;
    bool due = false;
    bool failed = true;
    // Marked running: a condition that stops its own routine must not pull the frame from under it.
    state.running = true;
    ContainExceptions(state.owner, [&] {
        // Until is due on true (true != false), While on false (false != true). `failed` is
        // cleared after the call, so a condition that throws leaves it set.
        due = state.condition() != negated;
        failed = false;
    });
    state.running = false;
    // A stop from inside the condition only marked the routine, as it counted as running; this
    // call retires it.
    if (failed || state.stopped) {
        StopState(state);
    } else if (due) {
        Resume(state);
    }
}

bool RoutineScheduler::AnyFrameWaitDue(double now, double realNow) const {
    // Conditions need a walk each frame, as asking is the way to know. The earliest ends may be
    // too early but not too late: with ends at 2.0 and 5.0, the frame at 2.1 resumes the first yet
    // notes 2.0 again, so the next frame walks once more and then keeps 5.0.
    return AnyWaiting(RoutineWaitKind::NextFrame) || AnyWaiting(RoutineWaitKind::Until) ||
           AnyWaiting(RoutineWaitKind::While) || earliestUntil_ <= now || earliestRealtimeUntil_ <= realNow;
}

void RoutineScheduler::NoteUntil(const RoutineState& state) noexcept {
    if (state.kind == RoutineWaitKind::Seconds) {
        earliestUntil_ = std::min(earliestUntil_, state.until);
    } else if (state.kind == RoutineWaitKind::SecondsRealtime) {
        earliestRealtimeUntil_ = std::min(earliestRealtimeUntil_, state.until);
    }
}

void RoutineScheduler::ResumeFrameWaits() {
    const std::int64_t frame = Time::frameCount();
    const double now = Time::time();
    const double realNow = Time::realtimeSinceStartup();
    // Most frames only timed waits are pending and none has ended: the walk would resume nothing.
    if (!AnyFrameWaitDue(now, realNow)) {
        // Routines stopped between visits left retired slots, which the skipped walk would
        // otherwise have dropped.
        if (resuming_ == 0) {
            Compact();
        }
        return;
    }
    // The walk notes the end of every timed wait it passes again; the routines it resumes note theirs
    // when they wait again.
    earliestUntil_ = std::numeric_limits<double>::infinity();
    earliestRealtimeUntil_ = std::numeric_limits<double>::infinity();
    // Only a condition runs script code; the other waits are decided here.
    ResumeWhere([&](const RoutineState& state) {
        // The wait most routines are in, asked first.
        if (state.kind == RoutineWaitKind::Seconds) {
            NoteUntil(state);
            // The frame test holds back a wait of 0 seconds: begun in frame 10, its end has
            // already come, but it resumes in frame 11 at the earliest.
            return now >= state.until && state.waitFrame < frame ? Readiness::Due : Readiness::NotDue;
        }
        if (state.kind == RoutineWaitKind::SecondsRealtime) {
            NoteUntil(state);
        }
        if (state.waitFrame >= frame) {
            return Readiness::NotDue;
        }
        switch (state.kind) {
        case RoutineWaitKind::NextFrame:
            return Readiness::Due;
        case RoutineWaitKind::SecondsRealtime:
            return realNow >= state.until ? Readiness::Due : Readiness::NotDue;
        case RoutineWaitKind::Until:
        case RoutineWaitKind::While:
            return state.condition ? Readiness::Ask : Readiness::Due;
        default:
            return Readiness::NotDue;
        }
    });
}

void RoutineScheduler::ResumeFixedUpdateWaits() {
    ResumeWaitsOfKind(RoutineWaitKind::FixedUpdate);
}

void RoutineScheduler::ResumeEndOfFrameWaits() {
    ResumeWaitsOfKind(RoutineWaitKind::EndOfFrame);
}

void RoutineScheduler::ResumeWaitsOfKind(RoutineWaitKind kind) {
    if (!AnyWaiting(kind)) {
        if (resuming_ == 0) {
            Compact();
        }
        return;
    }
    // Unlike the frame waits, this has no frame test: a wait begun earlier in the same frame is
    // due. A routine that waits for the same kind again is not resumed twice, since the walk
    // visits a slot once.
    ResumeWhere([kind](const RoutineState& state) {
        return state.kind == kind ? Readiness::Due : Readiness::NotDue;
    });
}

// Changes of kind must go through here, or the counts drift and a visit could skip routines that
// wait. None is not counted.
void RoutineScheduler::SetWait(RoutineState& state, RoutineWaitKind kind) noexcept {
    if (state.kind != RoutineWaitKind::None) {
        --waiting_[static_cast<std::size_t>(state.kind)];
    }
    if (kind != RoutineWaitKind::None) {
        ++waiting_[static_cast<std::size_t>(kind)];
    }
    state.kind = kind;
}

std::size_t RoutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(states_.begin(), states_.end(), [](const auto& state) { return !state->stopped; }));
}

void RoutineScheduler::Clear() {
    // Indexed, because destructors run by a stop may start routines and make the vector grow.
    for (std::size_t i = 0; i < states_.size(); ++i) {
        StopState(*states_[i]);
    }
    states_.clear();
    waiting_ = {};
    retiredAny_ = false;
}

void RoutineScheduler::Resume(RoutineState& state) {
    // While marked running, a routine that stops itself is merely flagged; its frame is destroyed
    // below, once the step has returned.
    state.running = true;
    ++resuming_;
    state.leaf.resume();
    --resuming_;
    state.running = false;
    if (state.root.done()) {
        // Read before Retire, which destroys the promise holding the exception and clears the
        // owner.
        if (state.root.promise().exception) {
            ReportRoutineException(state.root.promise().exception, state.owner);
        }
        state.stopped = true;
    }
    if (state.stopped) {
        Retire(state);
    }
}

void RoutineScheduler::StopState(RoutineState& state) {
    state.stopped = true;
    if (!state.running) {
        Retire(state);
    }
}

// The frame is destroyed last, when the state is already flagged and off the owner's list: its
// destructors may run script code that stops this routine again, and that call then returns at the
// first test.
void RoutineScheduler::Retire(RoutineState& state) {
    if (state.retired) {
        return;
    }
    state.retired = true;
    retiredAny_ = true;
    state.stopped = true;
    SetWait(state, RoutineWaitKind::None);
    if (state.owner != nullptr) {
        std::erase(state.owner->routines_, &state);
        state.owner = nullptr;
    }
    state.leaf = {};
    // What the condition captured goes now, not when the slot is dropped.
    state.condition = nullptr;
    // Destroying the frame runs the routine's local destructors (and those of the routines it awaits).
    if (const Routine::Handle root = std::exchange(state.root, {})) {
        root.destroy();
    }
}

// Frees the retired states, so it must not run during a walk or a step; callers check that
// `resuming_` is 0.
void RoutineScheduler::Compact() {
    if (!retiredAny_) {
        return;
    }
    retiredAny_ = false;
    std::erase_if(states_, [](const std::unique_ptr<RoutineState>& state) { return state->retired; });
}

} // namespace engine::detail
