/*
 * Moves configuration values in two steps: a fetch copies the server's values into a snapshot, and
 * activation copies that snapshot into the set that reads consult before the defaults. A fetch
 * alone therefore changes nothing a reader sees. The fetch updates its status and times at once;
 * only the completion waits for the queue.
 */
#include "platform/RemoteConfigService.h"

#include "platform/DeviceClock.h"
#include "platform/MainThreadQueue.h"

#include <charconv>
#include <cmath>

namespace platform {

RemoteConfigService& RemoteConfigService::Instance() {
    static RemoteConfigService service;
    return service;
}

std::int64_t RemoteConfigService::Now() {
    return DeviceClock::Instance().UtcNowMilliseconds();
}

void RemoteConfigService::SetAnswer(Answer answer, double throttleSeconds) {
    answer_ = answer;
    throttleSeconds_ = throttleSeconds;
}

void RemoteConfigService::FetchAsync(std::int64_t maxAgeMilliseconds, MainThreadQueue* completions,
                                     std::function<void(FetchResult)> done) {
    ++fetchCalls_;
    // The call is already counted, but the status stays as it was and the callback is dropped.
    if (answer_ == Answer::NoAnswer) {
        return;
    }
    const std::int64_t now = Now();
    FetchResult result;
    switch (answer_) {
    case Answer::Success:
        // The limit is inclusive: with a maximum age of 1000, a snapshot 1000 ms old is reused and
        // one of 1001 is not. Reuse leaves fetchedIsNew_ alone, so an activated snapshot does not
        // become new again.
        if (fetched_ && now - fetchTime_ <= maxAgeMilliseconds) {
            // Young enough: the cached snapshot is served again.
        } else {
            ++serverFetches_;
            fetched_ = server_;
            fetchedIsNew_ = true;
            fetchTime_ = now;
        }
        lastStatus_ = FetchStatus::Success;
        lastReason_ = FailureReason::None;
        break;
    case Answer::Failure:
        lastStatus_ = FetchStatus::Failure;
        lastReason_ = FailureReason::Error;
        result = {TaskOutcome::Faulted, "the remote-configuration server did not answer the fetch"};
        break;
    case Answer::Throttled:
        lastStatus_ = FetchStatus::Failure;
        lastReason_ = FailureReason::Throttled;
        throttledEnd_ = now + static_cast<std::int64_t>(std::llround(throttleSeconds_ * 1000.0));
        result = {TaskOutcome::Faulted, "fetches are throttled"};
        break;
    case Answer::Pending:
        // The result keeps its default outcome, so the callback receives Completed while the
        // status reads Pending.
        lastStatus_ = FetchStatus::Pending;
        break;
    case Answer::NoAnswer:
        break;
    }
    if (completions != nullptr && done) {
        completions->Post([done = std::move(done), result] { done(result); });
    }
}

bool RemoteConfigService::Activate() {
    if (!fetched_ || !fetchedIsNew_) {
        return false;
    }
    // Replaces the whole set, so a key missing from the new snapshot falls back to its default.
    // The snapshot itself stays for later cached fetches.
    active_ = *fetched_;
    fetchedIsNew_ = false;
    return true;
}

std::string RemoteConfigService::GetString(const std::string& key) const {
    // A key that is present with an empty value still wins over its default.
    if (const auto found = active_.find(key); found != active_.end()) {
        return found->second;
    }
    if (const auto found = defaults_.find(key); found != defaults_.end()) {
        return found->second;
    }
    return {};
}

std::int64_t RemoteConfigService::GetLong(const std::string& key) const {
    const std::string text = GetString(key);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The entire text must be the number: "42" gives 42, while "42x", " 42", an empty text or one
    // out of range gives 0.
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

void RemoteConfigService::Reset() {
    *this = RemoteConfigService();
}

} // namespace platform
