#pragma once

#include "engine/Event.h"

#include <atomic>
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {
class World;
}

namespace platform {

// Hands completions from service threads to the main thread. Post may be called from any thread;
// the tasks run on the main thread when the queue is drained, which the frame loop does at its one
// fixed point before the updates once the queue is attached to the world.
class MainThreadQueue {
public:
    MainThreadQueue() = default;
    MainThreadQueue(const MainThreadQueue&) = delete;
    MainThreadQueue& operator=(const MainThreadQueue&) = delete;
    // Detaches from the world; the world must still exist then.
    ~MainThreadQueue();

    void Post(std::function<void()> task);
    // Runs, in posting order, the tasks posted before the call; a task posted meanwhile (a completion
    // that posts its own follow-up) waits for the next drain. A task that throws is logged.
    void Drain();
    std::size_t PendingCount() const;

    // Drains at the world's main-thread point of every frame until detached.
    void AttachTo(engine::World& world);
    void Detach();

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
    std::vector<std::function<void()>> running_;
    // Set with the lock held whenever pending_ gains a task, cleared when it is taken: an empty drain, the
    // usual one, needs no lock.
    std::atomic<bool> hasPending_ = false;
    bool draining_ = false;
    engine::World* world_ = nullptr;
    engine::ListenerId listener_ = 0;
};

} // namespace platform
