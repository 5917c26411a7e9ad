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
}

void MainThreadQueue::Drain() {
    if (draining_) {
        return; // a task that drains again gets nothing: its own posts wait for the next frame
    }
    {
        std::lock_guard lock(mutex_);
        running_.swap(pending_);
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
