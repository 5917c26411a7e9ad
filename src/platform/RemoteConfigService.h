#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace platform {

class MainThreadQueue;

// The remote-configuration service, in process. The "server" holds the values a fetch brings; the
// client keeps registered defaults, the last fetched snapshot with its fetch time and the active set,
// serves fetches from that snapshot while it is young enough, and honours a throttle. How the next
// fetches are answered can be set (tests): success, failure, throttled, pending or no answer at all.
// A fetch's completion is posted to the caller's main-thread queue, so it runs at the next drain. Times
// are the device clock's. Main thread only.
class RemoteConfigService {
public:
    enum class FetchStatus { NoFetchYet, Success, Failure, Pending };
    enum class FailureReason { None, Error, Throttled };
    enum class TaskOutcome { Completed, Faulted, Cancelled };
    enum class Answer { Success, Failure, Throttled, Pending, NoAnswer };
    using Values = std::map<std::string, std::string>;

    struct FetchResult {
        TaskOutcome outcome = TaskOutcome::Completed;
        std::string error;
    };

    // The one service of the run.
    static RemoteConfigService& Instance();

    // Server side.
    void SetServerValues(Values values) { server_ = std::move(values); }
    // How the fetches from now on are answered; a throttled answer throttles for `throttleSeconds`.
    void SetAnswer(Answer answer, double throttleSeconds = 60.0);

    // Client side.
    void SetDefaults(Values defaults) { defaults_ = std::move(defaults); }
    // A snapshot fetched no longer than `maxAgeMilliseconds` ago is served again without asking the
    // server (its fetch time stays); otherwise the server's values are fetched now. `done` is posted to
    // `completions` (none: never answered).
    void FetchAsync(std::int64_t maxAgeMilliseconds, MainThreadQueue* completions,
                    std::function<void(FetchResult)> done);
    // The fetched snapshot becomes the active set; false when there was nothing new to activate.
    bool Activate();
    // The active value, else the registered default, else the empty text.
    std::string GetString(const std::string& key) const;
    // The value as a whole number; 0 when it is not one.
    std::int64_t GetLong(const std::string& key) const;

    FetchStatus LastFetchStatus() const { return lastStatus_; }
    FailureReason LastFailureReason() const { return lastReason_; }
    // Milliseconds since 1970 UTC of the snapshot fetched last; 0 before any.
    std::int64_t FetchTimeMilliseconds() const { return fetchTime_; }
    std::int64_t ThrottledEndTimeMilliseconds() const { return throttledEnd_; }
    // Fetches asked for (served from the cache or not), and those that reached the server.
    int FetchCalls() const { return fetchCalls_; }
    int ServerFetches() const { return serverFetches_; }

    // Back to a fresh installation with an empty server answering at once (tests, a new run).
    void Reset();

private:
    static std::int64_t Now();

    Values server_;
    Values defaults_;
    std::optional<Values> fetched_;
    bool fetchedIsNew_ = false;
    Values active_;
    std::int64_t fetchTime_ = 0;
    std::int64_t throttledEnd_ = 0;
    Answer answer_ = Answer::Success;
    double throttleSeconds_ = 60.0;
    FetchStatus lastStatus_ = FetchStatus::NoFetchYet;
    FailureReason lastReason_ = FailureReason::None;
    int fetchCalls_ = 0;
    int serverFetches_ = 0;
};

} // namespace platform
