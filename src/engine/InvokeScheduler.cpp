/*
 * Keeps timed calls in one list and runs the due ones from RunDue. Cancelling only marks an entry;
 * Compact removes the marked ones, but not while RunDue is calling methods, because it holds
 * indexes into the list. Each owner's invokeCount_ goes up in Schedule and down in CancelEntry.
 * Entries hold plain pointers to their owners, so an owner's entries must be cancelled before it
 * is destroyed.
 */
#include "engine/InvokeScheduler.h"

#include "engine/CallbackGuard.h"
#include "engine/MonoBehaviour.h"
#include "engine/Time.h"

#include <algorithm>
#include <limits>

namespace engine::detail {

void InvokeScheduler::Schedule(MonoBehaviour& owner, std::string_view methodName, float delay,
                               float repeatRate) {
    // A negative delay counts as 0. A call scheduled from within RunDue waits for the next RunDue
    // even then, since the due entries are already collected.
    const double due = Time::time() + std::max(0.0f, delay);
    entries_.push_back({&owner, std::string(methodName), due, repeatRate, nextOrder_++, false});
    ++owner.invokeCount_;
    earliestDue_ = std::min(earliestDue_, due);
}

void InvokeScheduler::CancelEntry(Entry& entry) {
    // Keeps a second cancel from lowering the owner's count twice. earliestDue_ is left as it is;
    // being too early costs only one needless walk.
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
    const double now = Time::time();
    if (!(earliestDue_ <= now)) {
        Compact(); // nothing is due: the walk below would call nothing
        return;
    }
    running_ = true;
    dueScratch_.clear();
    // The entries that wait stay below the earliest; the calls below add theirs.
    earliestDue_ = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].cancelled) {
            continue;
        }
        if (entries_[i].due <= now) {
            dueScratch_.push_back(i);
        } else {
            earliestDue_ = std::min(earliestDue_, entries_[i].due);
        }
    }
    // Entries due at the same time run in the order they were scheduled.
    std::sort(dueScratch_.begin(), dueScratch_.end(), [&](std::size_t a, std::size_t b) {
        const Entry& x = entries_[a];
        const Entry& y = entries_[b];
        return x.due != y.due ? x.due < y.due : x.order < y.order;
    });
    for (const std::size_t index : dueScratch_) {
        Entry& entry = entries_[index];
        // A method called earlier in this loop may have cancelled this one.
        if (entry.cancelled) {
            continue;
        }
        MonoBehaviour* owner = entry.owner;
        const std::shared_ptr<std::function<void()>> method = owner->FindInvokable(entry.methodName);
        if (entry.repeatRate > 0.0f) {
            // Counts from the due time, not from now, so the rhythm does not drift. With due 1.0
            // and rate 0.5, a frame at 2.2 calls once and sets 1.5; later frames catch up one call
            // at a time.
            entry.due += entry.repeatRate;
            earliestDue_ = std::min(earliestDue_, entry.due);
        } else {
            // Retired before its call, so the method no longer finds itself pending and can
            // schedule itself anew.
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
        // Still needed before the list is emptied, to bring the owners' counts down.
        CancelEntry(entry);
    }
    entries_.clear();
    cancelledAny_ = false;
    earliestDue_ = std::numeric_limits<double>::infinity();
}

void InvokeScheduler::Compact() {
    if (!running_ && cancelledAny_) {
        std::erase_if(entries_, [](const Entry& entry) { return entry.cancelled; });
        cancelledAny_ = false;
    }
}

} // namespace engine::detail
