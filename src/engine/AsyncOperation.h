#pragma once

#include "engine/Event.h"

#include <functional>
#include <memory>

namespace engine {

// Progress of work the engine does over several frames (an asynchronous scene load). Copies share one
// state. An empty operation (a refused request) is never done.
class AsyncOperation {
public:
    AsyncOperation() = default;
    // A new operation in progress; for the engine code that runs it.
    static AsyncOperation Begin();

    explicit operator bool() const { return static_cast<bool>(state_); }
    bool isDone() const { return state_ && state_->done; }
    // From 0 to 1; 1 once done.
    float progress() const { return state_ ? state_->progress : 0.0f; }
    // The callback runs when the operation completes, or at once when it already has.
    void OnCompleted(std::function<void()> callback) const;

    // For the engine code that runs it.
    void SetProgress(float progress) const;
    void Complete() const;

private:
    struct State {
        float progress = 0.0f;
        bool done = false;
        Event<> completed;
    };
    std::shared_ptr<State> state_;
};

} // namespace engine
