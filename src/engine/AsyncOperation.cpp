/*
 * Tracks one operation through state shared by its copies: Begin creates it, SetProgress moves it,
 * and Complete ends it once and runs the waiting callbacks.
 */
#include "engine/AsyncOperation.h"

#include <algorithm>

namespace engine {

AsyncOperation AsyncOperation::Begin() {
    AsyncOperation operation;
    operation.state_ = std::make_shared<State>();
    return operation;
}

void AsyncOperation::OnCompleted(std::function<void()> callback) const {
    if (!state_ || !callback) {
        return;
    }
    if (state_->done) {
        ContainExceptions(nullptr, callback);
        return;
    }
    state_->completed.AddListener([callback = std::move(callback)] { callback(); });
}

void AsyncOperation::SetProgress(float progress) const {
    if (state_ && !state_->done) {
        state_->progress = std::clamp(progress, 0.0f, 1.0f);
    }
}

void AsyncOperation::Complete() const {
    if (!state_ || state_->done) {
        return;
    }
    state_->progress = 1.0f;
    // Set before Invoke, so a callback that calls Complete again returns early, and one that adds
    // another callback has it run at once.
    state_->done = true;
    state_->completed.Invoke();
    state_->completed.RemoveAllListeners();
}

} // namespace engine
