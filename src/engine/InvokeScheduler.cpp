#include "engine/InvokeScheduler.h"

#include "engine/CallbackGuard.h"
#include "engine/MonoBehaviour.h"
#include "engine/Time.h"

#include <algorithm>

namespace engine::detail {

void InvokeScheduler::Schedule(MonoBehaviour& owner, std::string_view methodName, float delay,
                               float repeatRate) {
    entries_.push_back({&owner, std::string(methodName), Time::time() + std::max(0.0f, delay), repeatRate,
                        nextOrder_++, false});
    ++owner.invokeCount_;
}

void InvokeScheduler::CancelEntry(Entry& entry) {
    if (!entry.cancelled) {
        entry.cancelled = true;
        cancelledAny_ = true;
        --entry.owner->invokeCount_;
    }
}

void InvokeScheduler::Cancel(MonoBehaviour& owner) {
    for (Entry& entry : entries_) {
        if (entry.owner == &owner) {
            CancelEntry(entry);
        }
    }
    Compact();
}

void InvokeScheduler::Cancel(MonoBehaviour& owner, std::string_view methodName) {
    for (Entry& entry : entries_) {
        if (entry.owner == &owner && entry.methodName == methodName) {
            CancelEntry(entry);
        }
    }
    Compact();
}

bool InvokeScheduler::IsInvoking(const MonoBehaviour& owner, std::string_view methodName) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& entry) {
        return !entry.cancelled && entry.owner == &owner && entry.methodName == methodName;
    });
}

void InvokeScheduler::RunDue() {
    running_ = true;
    const double now = Time::time();
    dueScratch_.clear();
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (!entries_[i].cancelled && entries_[i].due <= now) {
            dueScratch_.push_back(i);
        }
    }
    std::sort(dueScratch_.begin(), dueScratch_.end(), [&](std::size_t a, std::size_t b) {
        const Entry& x = entries_[a];
        const Entry& y = entries_[b];
        return x.due != y.due ? x.due < y.due : x.order < y.order;
    });
    for (const std::size_t index : dueScratch_) {
        Entry& entry = entries_[index];
        if (entry.cancelled) {
            continue;
        }
        MonoBehaviour* owner = entry.owner;
        const std::shared_ptr<std::function<void()>> method = owner->FindInvokable(entry.methodName);
        if (entry.repeatRate > 0.0f) {
            entry.due += entry.repeatRate;
        } else {
            CancelEntry(entry);
        }
        // `entry` may move from here on: the call can schedule more.
        if (method && *method) {
            ContainExceptions(owner, [&] { (*method)(); });
        }
    }
    running_ = false;
    Compact();
}

void InvokeScheduler::Clear() {
    for (Entry& entry : entries_) {
        CancelEntry(entry);
    }
    entries_.clear();
    cancelledAny_ = false;
}

void InvokeScheduler::Compact() {
    if (!running_ && cancelledAny_) {
        std::erase_if(entries_, [](const Entry& entry) { return entry.cancelled; });
        cancelledAny_ = false;
    }
}

} // namespace engine::detail
