/*
 * Connects a script to its world's routine and invoke schedulers and keeps the table of methods
 * that can be called by name. Invoke and InvokeRepeating meet in ScheduleInvoke, which checks the
 * name against that table and hands the scheduler the name, not the function. CallInvokable uses
 * the same table but runs the method immediately. Cancelling and querying timed calls look at the
 * script's own count first, so a script with none pending does not go to the scheduler.
 */
#include "engine/MonoBehaviour.h"

#include "engine/CallbackGuard.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/InvokeScheduler.h"
#include "engine/RoutineScheduler.h"
#include "engine/World.h"

#include <algorithm>

namespace engine {

MonoBehaviour::MonoBehaviour() {
    script_ = this;
}

MonoBehaviour::~MonoBehaviour() = default;

// The owner is tested first because the last condition dereferences it.
bool MonoBehaviour::CanSchedule() const {
    return owner_ != nullptr && !destroyHandled_ && !owner_->IsBeingDestroyed();
}

Coroutine MonoBehaviour::StartCoroutine(Routine routine) {
    if (!routine) {
        return {};
    }
    // CanSchedule comes first so that the active check runs only with an owner. Timed calls skip
    // the active check, so an inactive object can still schedule them.
    if (!CanSchedule() || !gameObject().activeInHierarchy()) {
        Debug::LogError("Coroutine couldn't be started because the game object '" + Name() + "' is inactive!",
                        this);
        return {};
    }
    return Coroutine(gameObject().world().routines_->Start(*this, std::move(routine)));
}

void MonoBehaviour::StopCoroutine(const Coroutine& routine) {
    if (routine && owner_ != nullptr) {
        gameObject().world().routines_->Stop(*this, routine.id());
    }
}

void MonoBehaviour::StopAllCoroutines() {
    if (!routines_.empty()) {
        gameObject().world().routines_->StopAll(*this);
    }
}

void MonoBehaviour::Invoke(std::string_view methodName, float delay) {
    // A repeat rate of 0 stands for a single call, which is why InvokeRepeating refuses that
    // value.
    ScheduleInvoke(methodName, delay, 0.0f);
}

void MonoBehaviour::InvokeRepeating(std::string_view methodName, float delay, float repeatRate) {
    if (repeatRate <= 0.0f) {
        Debug::LogError("InvokeRepeating of " + std::string(methodName) + " needs a repeat rate above 0.",
                        this);
        return;
    }
    ScheduleInvoke(methodName, delay, repeatRate);
}

void MonoBehaviour::ScheduleInvoke(std::string_view methodName, float delay, float repeatRate) {
    if (!CanSchedule()) {
        return;
    }
    // Checking now reports a wrong name at the call that used it instead of when the delay has run
    // out.
    if (!FindInvokable(methodName)) {
        Debug::LogError("Trying to Invoke method: " + std::string(methodName) + " couldn't be called.", this);
        return;
    }
    gameObject().world().invokes_->Schedule(*this, methodName, delay, repeatRate);
}

void MonoBehaviour::CancelInvoke() {
    if (invokeCount_ > 0) {
        gameObject().world().invokes_->Cancel(*this);
    }
}

void MonoBehaviour::CancelInvoke(std::string_view methodName) {
    if (invokeCount_ > 0) {
        gameObject().world().invokes_->Cancel(*this, methodName);
    }
}

bool MonoBehaviour::IsInvoking() const {
    return invokeCount_ > 0;
}

bool MonoBehaviour::IsInvoking(std::string_view methodName) const {
    return invokeCount_ > 0 && gameObject().world().invokes_->IsInvoking(*this, methodName);
}

bool MonoBehaviour::CallInvokable(std::string_view methodName) {
    // This shared pointer keeps the function alive while it runs, even if the method registers its
    // own name again or adds names that make the table reallocate.
    const std::shared_ptr<std::function<void()>> method = FindInvokable(methodName);
    if (!method) {
        return false;
    }
    ContainExceptions(this, [&] { (*method)(); });
    // True means that the method was found and called, even if it threw and the guard caught the
    // exception.
    return true;
}

void MonoBehaviour::RegisterInvokable(std::string methodName, std::function<void()> method) {
    auto shared = std::make_shared<std::function<void()>>(std::move(method));
    for (Invokable& entry : invokables_) {
        if (entry.name == methodName) {
            // Swaps the pointer and leaves the old function untouched, so a call already running
            // finishes with the old one.
            entry.method = std::move(shared);
            return;
        }
    }
    invokables_.push_back({std::move(methodName), std::move(shared)});
}

std::shared_ptr<std::function<void()>> MonoBehaviour::FindInvokable(std::string_view methodName) const {
    const auto it = std::find_if(invokables_.begin(), invokables_.end(),
                                 [&](const Invokable& entry) { return entry.name == methodName; });
    return it != invokables_.end() ? it->method : nullptr;
}

} // namespace engine
