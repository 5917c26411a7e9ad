/*
 * Drives fetches from the remote configuration service, turns their results into a status and a
 * notification to the controller, and reads single keys with a fallback. Initialize and
 * RequestUpdate both end in Fetch, whose result arrives in FetchComplete; a success activates the
 * values and runs callbackOnNewData, which leads to OnRemoteChanges and on to the controller. The
 * typed getters pass the caller's current value as the fallback, so an empty remote text changes
 * nothing. Reads return remote values only after FirebaseInitialize has set the static flag that
 * they check.
 */
#include "services/BaseRemoteConfigFirebase.h"

#include "engine/World.h"
#include "game/IGameController.h"
#include "lib/DevLog.h"
#include "lib/EnumNames.h"
#include "services/FirebaseCore.h"
#include "services/IRemoteController.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace vyr {

namespace {

platform::RemoteConfigService& Service() {
    return platform::RemoteConfigService::Instance();
}

std::int64_t NowMilliseconds() {
    return IGameController::CurrentTime().ToUnixMilliseconds();
}

std::string UtcText(std::int64_t milliseconds) {
    return DateTime::FromUnixMilliseconds(milliseconds, DateTimeKind::Utc).ToIsoText();
}

} // namespace

void BaseRemoteConfigFirebase::FirebaseInitialize() {
    FirebaseCore::DebugLog(Subsystem, "RemoteConfig configured and ready!");
    FirebaseInitialized = true;
}

BaseRemoteConfigFirebase::BaseRemoteConfigFirebase() {
    // Fetch completions wait in this queue, so it is tied to the world that exists at
    // construction; with no current world the step is skipped.
    if (engine::World* world = engine::World::Current()) {
        completions_.AttachTo(*world);
    }
}

void BaseRemoteConfigFirebase::SetStatus(RemoteDataStatus status) {
    status_ = status;
    DevLog::Log(nullptr, "[RemoteSettings] status changed to: {0}", EnumNameOrNumber(status));
}

void BaseRemoteConfigFirebase::Initialize(IRemoteController& remoteController) {
    controller = &remoteController;
    SetStatus(FirebaseInitialized ? RemoteDataStatus::Initialized : RemoteDataStatus::NotInitialized);
    DevLog::Log(nullptr, "[RemoteSettings] Initialize");
    // Both callbacks are set before the first Fetch because FetchComplete skips an empty one, and
    // a result would then go unreported.
    callbackOnNewData = [this] { OnRemoteChanges(); };
    callbackOnFailure = [this] { OnRemoteFetchFailed(); };
    // Defaults go in before the fetch starts, so they are in place when its result arrives. A
    // controller without data skips them but still fetches.
    if (RemoteData* data = controller->Data()) {
        SetupDefaults(*data);
    }
    Fetch(RefetchDataAfter);
}

void BaseRemoteConfigFirebase::RequestUpdate(bool forced) {
    // A forced request while Blocked is treated as an ordinary one: it leaves the status alone and
    // uses the controller's cache age.
    if (forced && !Blocked) {
        SetStatus(RemoteDataStatus::ForceUpdate);
        Fetch(RefetchDataAfter);
        return;
    }
    Fetch(controller != nullptr ? controller->RefetchDataAfter() : TimeSpanSerializable(720));
}

void BaseRemoteConfigFirebase::Fetch(const TimeSpanSerializable& cacheAge) {
    FirebaseCore::DebugLog(Subsystem, "Fetching data...");
    platform::RemoteConfigService& service = Service();
    // All three conditions must hold to skip the fetch: the last one failed, throttling was the
    // reason, and the throttle's end is still ahead. Skipping runs no callback and leaves the
    // status as it was, so a forced request stays at ForceUpdate until something else changes it.
    if (service.LastFetchStatus() == platform::RemoteConfigService::FetchStatus::Failure &&
        service.LastFailureReason() == platform::RemoteConfigService::FailureReason::Throttled &&
        service.ThrottledEndTimeMilliseconds() > NowMilliseconds()) {
        FirebaseCore::DebugLog(Subsystem,
                               "Trottled until " + UtcText(service.ThrottledEndTimeMilliseconds()));
        return;
    }
    // Ticks per second divided by 1000 gives ticks per millisecond, so the quotient is the cache
    // age in whole milliseconds, with any remainder dropped.
    const std::int64_t maxAge = cacheAge.ticks / (TimeSpanSerializable::ticksPerSecond / 1000);
    service.FetchAsync(
        maxAge, &completions_,
        [this](const platform::RemoteConfigService::FetchResult& result) { FetchComplete(result); });
}

void BaseRemoteConfigFirebase::FetchComplete(const platform::RemoteConfigService::FetchResult& result) {
    using Service = platform::RemoteConfigService;
    // The task's outcome is only logged. What happens next depends on the service's own fetch
    // status below, so a cancelled or faulted task can still end in any of those branches.
    switch (result.outcome) {
    case Service::TaskOutcome::Cancelled:
        FirebaseCore::DebugLog(Subsystem, "Fetch canceled.");
        break;
    case Service::TaskOutcome::Faulted:
        FirebaseCore::DebugLog(Subsystem, "Fetch encountered an error. " + result.error);
        break;
    case Service::TaskOutcome::Completed:
        FirebaseCore::DebugLog(Subsystem, "Fetch completed successfully!");
        break;
    }
    Service& service = platform::RemoteConfigService::Instance();
    switch (service.LastFetchStatus()) {
    case Service::FetchStatus::Pending:
        FirebaseCore::DebugLog(Subsystem, "Latest Fetch call still pending.");
        return;
    case Service::FetchStatus::Failure:
        if (service.LastFailureReason() == Service::FailureReason::Throttled) {
            FirebaseCore::DebugLog(Subsystem, "Fetch throttled until " +
                                                  UtcText(service.ThrottledEndTimeMilliseconds()));
        } else {
            FirebaseCore::DebugLog(Subsystem, "Fetch failed for unknown reason");
        }
        // The failure callback runs for throttled and other failures alike; a pending fetch or no
        // fetch yet returns without any callback.
        if (callbackOnFailure) {
            callbackOnFailure();
        }
        return;
    case Service::FetchStatus::Success:
        // The stand-in activates at once, so the new-data callback reads the activated values.
        service.Activate();
        FirebaseCore::DebugLog(Subsystem,
                               "Success (last fetch time " + UtcText(service.FetchTimeMilliseconds()) + ").");
        if (callbackOnNewData) {
            callbackOnNewData();
        }
        return;
    case Service::FetchStatus::NoFetchYet:
        return;
    }
}

void BaseRemoteConfigFirebase::OnRemoteChanges() {
    // A successful fetch may have been answered from the cache, so the age of the data decides.
    // Data fetched 20 seconds ago is Updated, data fetched five minutes ago is LoadedFromCache,
    // and an age of exactly 60,000 ms already counts as cached.
    const bool fresh = Service().FetchTimeMilliseconds() > NowMilliseconds() - 60'000;
    SetStatus(fresh ? RemoteDataStatus::Updated : RemoteDataStatus::LoadedFromCache);
    if (controller != nullptr) {
        controller->OnRemoteChanges();
    }
}

void BaseRemoteConfigFirebase::TimedOut() {
    // This relies on the numeric order of RemoteDataStatus: values up to ForceUpdate become
    // TimedOut_NoCache, and higher ones stay. Reordering the enum changes which states a timeout
    // can overwrite.
    if (static_cast<int>(status_) <= static_cast<int>(RemoteDataStatus::ForceUpdate)) {
        SetStatus(RemoteDataStatus::TimedOut_NoCache);
    }
}

void BaseRemoteConfigFirebase::GetMinMax(const std::string& key, MinMaxFloat& range) {
    // The two ends are separate keys with separate fallbacks: "Speed" reads "SpeedMin" and
    // "SpeedMax", and if only one is usable the other end keeps its value. Nothing here checks
    // that min stays below max.
    GetFloat(key + "Min", range.min);
    GetFloat(key + "Max", range.max);
}

void BaseRemoteConfigFirebase::GetPercentage(const std::string& key, Percentage& percentage) {
    percentage.Percent(GetValue<int>(key, percentage.Percent()));
}

void BaseRemoteConfigFirebase::GetBigValue(const std::string& key, BigValue& value) {
    // This getter bypasses GetValue, so it repeats the start-up and empty-text checks itself;
    // either one leaves the value untouched.
    if (!FirebaseInitialized || Service().GetString(key).empty()) {
        return;
    }
    // The integer passes through a double, which is exact only up to 2^53; larger amounts are
    // rounded.
    value = BigValue(static_cast<double>(Service().GetLong(key)));
}

void BaseRemoteConfigFirebase::GetString(const std::string& key, std::string& value) {
    value = GetValue<std::string>(key, value);
}

void BaseRemoteConfigFirebase::GetInt(const std::string& key, int& value) {
    value = GetValue<int>(key, value);
}

void BaseRemoteConfigFirebase::GetFloat(const std::string& key, float& value) {
    value = GetValue<float>(key, value);
}

void BaseRemoteConfigFirebase::GetBool(const std::string& key, bool& value) {
    value = GetValue<bool>(key, value);
}

template <>
std::optional<std::string> BaseRemoteConfigFirebase::Parse<std::string>(const std::string& text) {
    return text;
}

template <>
std::optional<int> BaseRemoteConfigFirebase::Parse<int>(const std::string& text) {
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    // std::from_chars rejects a leading plus, so it is stepped over here and "+5" reads as 5.
    if (begin != end && *begin == '+') {
        ++begin;
    }
    int value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value);
    // The whole text must be used up: "12" gives 12, while "12.5" stops at the dot and gives
    // nothing. Empty text, leading spaces and numbers outside the int range fail too.
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

template <>
std::optional<float> BaseRemoteConfigFirebase::Parse<float>(const std::string& text) {
    float value = 0.0f;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // std::from_chars also accepts "inf" and "nan", so the finite check keeps those out of the
    // settings. Unlike the integer version, a leading plus is not accepted.
    if (error != std::errc() || stop != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

template <>
std::optional<bool> BaseRemoteConfigFirebase::Parse<bool>(const std::string& text) {
    std::string lower = text;
    // The characters are taken as unsigned because std::tolower is undefined for negative values
    // other than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "true") {
        return true;
    }
    if (lower == "false") {
        return false;
    }
    // Only the two words count, so "1", "yes" or "true " with a trailing space is reported as a
    // parse error by GetValue.
    return std::nullopt;
}

// The pointer only selects the overload: GetValue passes a typed null, so none of these functions
// may dereference it.
const char* BaseRemoteConfigFirebase::TypeName(const std::string*) {
    return "String";
}
const char* BaseRemoteConfigFirebase::TypeName(const int*) {
    return "Int32";
}
const char* BaseRemoteConfigFirebase::TypeName(const float*) {
    return "Single";
}
const char* BaseRemoteConfigFirebase::TypeName(const bool*) {
    return "Boolean";
}

void BaseRemoteConfigFirebase::ReportParseError(const std::string& key, const std::string& text,
                                                const char* type) {
    // The placeholders are numbered, so the type is printed before the text although it is passed
    // last.
    DevLog::LogError(nullptr, "[RemoteSettings] key: {0}, error parsing as {2}\n{1}", key, text, type);
}

} // namespace vyr
