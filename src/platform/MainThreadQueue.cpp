#include "platform/MainThreadQueue.h"

#include "engine/CallbackGuard.h"
#include "engine/World.h"

namespace platform {

MainThreadQueue::~MainThreadQueue() {
    Detach();
}

void MainThreadQueue::Post(std::function<void()> task) {
    if (!task) {
        return;
    }
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(task));
    hasPending_.store(true, std::memory_order_release);
}

void MainThreadQueue::Drain() {
    if (draining_) {
        return; // a task that drains again gets nothing: its own posts wait for the next frame
    }
    // A post that races with this read is one that came too late for this drain either way.
    if (!hasPending_.load(std::memory_order_acquire)) {
        return;
    }
    {
        std::lock_guard lock(mutex_);
        running_.swap(pending_);
        hasPending_.store(false, std::memory_order_relaxed);
    }
    draining_ = true;
    for (std::function<void()>& task : running_) {
        engine::ContainExceptions(nullptr, task);
    }
    running_.clear();
    draining_ = false;
}

std::size_t MainThreadQueue::PendingCount() const {
    std::lock_guard lock(mutex_);
    return pending_.size();
}

void MainThreadQueue::AttachTo(engine::World& world) {
    Detach();
    world_ = &world;
    listener_ = world.onMainThreadQueue.AddListener([this] { Drain(); });
}

void MainThreadQueue::Detach() {
    if (world_ != nullptr) {
        world_->onMainThreadQueue.RemoveListener(listener_);
        world_ = nullptr;
        listener_ = 0;
    }
}

} // namespace platform
