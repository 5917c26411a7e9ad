/*
 * Starts the Firebase subsystems once the platform's dependency check succeeds, and holds the
 * shared start-up state. Initialize begins the check, and its callback either records a failure or
 * starts analytics, remote configuration and crash reporting before raising the initialized event.
 * SetSystems switches the subsystems separately from start-up, and Reset clears the flags so that
 * Initialize can run again.
 */
#include "services/FirebaseCore.h"

#include "lib/DevLog.h"
#include "lib/EnumNames.h"
#include "platform/CrashReports.h"
#include "platform/ServicePlatform.h"
#include "services/AnalyticsCrashlytics.h"
#include "services/AnalyticsFirebase.h"
#include "services/BaseRemoteConfigFirebase.h"

#include <nlohmann/json.hpp>

namespace vyr {

namespace {

struct CoreState {
    bool started = false;
    bool initialized = false;
    bool failed = false;
    platform::ServicePlatform::DependencyStatus dependencyStatus =
        platform::ServicePlatform::DependencyStatus::UnavailableOther;
    // Zero means that no handler is registered; Reset relies on this.
    DevLog::LogHook::Token crashHandler = 0;
    engine::Event<> initialized_;
};

CoreState& State() {
    // Built on first use, so callers need not depend on the initialization order of globals in
    // other source files.
    static CoreState state;
    return state;
}

const char* StatusName(platform::ServicePlatform::DependencyStatus status) {
    switch (status) {
    case platform::ServicePlatform::DependencyStatus::Available:
        return "Available";
    case platform::ServicePlatform::DependencyStatus::UnavailableMissing:
        return "UnavailableMissing";
    case platform::ServicePlatform::DependencyStatus::UnavailableOther:
        return "UnavailableOther";
    }
    // Reached only for a value outside the listed enumerators.
    return "Unknown";
}

} // namespace

std::string FirebaseCore::EnabledSystems::ToJson() const {
    // The ordered variant keeps insertion order, giving for example
    // {"analytics":true,"crashlytics":false,"remoteConfig":true}.
    nlohmann::ordered_json json;
    json["analytics"] = analytics;
    json["crashlytics"] = crashlytics;
    json["remoteConfig"] = remoteConfig;
    return json.dump();
}

void FirebaseCore::Initialize() {
    CoreState& state = State();
    if (state.started) {
        return;
    }
    // Set before the check begins, so a second call does nothing while it is running or after it
    // has failed; only Reset allows another attempt.
    state.started = true;
    DebugLog("Init", "CheckAndFixDependencies");
    platform::ServicePlatform::CheckAndFixDependencies(
        [](platform::ServicePlatform::DependencyStatus status) {
            CoreState& core = State();
            DebugLog("Wait", StatusName(status));
            core.dependencyStatus = status;
            // A failed check starts no subsystem and raises no event, so waiting code has to ask
            // StartupFailed.
            if (status != platform::ServicePlatform::DependencyStatus::Available) {
                core.failed = true;
                DevLog::LogError(nullptr, std::string("Could not resolve all Firebase dependencies: ") +
                                              StatusName(status));
                return;
            }
            DebugLog("Init", "Initializing Subsytems");
            AnalyticsFirebase::FirebaseInitialize();
            BaseRemoteConfigFirebase::FirebaseInitialize();
            // From here on every error line is also a non-fatal crash report.
            core.crashHandler = DevLog::OnLogError().Add(&AnalyticsCrashlytics::LogError);
            AnalyticsCrashlytics::FirebaseInitialize();
            // The flag is set before the event, so listeners that call FirebaseReady get true. A
            // listener added after this point is not called for this start and should check
            // FirebaseReady first.
            core.initialized = true;
            core.initialized_.Invoke();
        });
}

bool FirebaseCore::FirebaseReady() {
    return State().initialized;
}

bool FirebaseCore::StartupFailed() {
    return State().failed;
}

engine::Event<>& FirebaseCore::OnInitialized() {
    return State().initialized_;
}

void FirebaseCore::SetSystems(const EnabledSystems& enabledSystems) {
    // The settings say enabled while the flags say blocked, hence the negation; crash collection
    // takes its value directly.
    AnalyticsFirebase::Blocked = !enabledSystems.analytics;
    BaseRemoteConfigFirebase::Blocked = !enabledSystems.remoteConfig;
    platform::CrashReports::SetCollectionEnabled(enabledSystems.crashlytics);
}

void FirebaseCore::DebugLog(std::string_view subsystem, std::string_view log) {
    DevLog::Log(nullptr, "[Firebase][{0}] {1}", subsystem, log);
}

void FirebaseCore::Reset() {
    State().started = false;
    State().initialized = false;
    State().failed = false;
    // Removing the handler keeps a later Initialize from registering it twice, which would report
    // each error line twice. Listeners of the initialized event stay subscribed and are called
    // again by the next successful start.
    if (State().crashHandler != 0) {
        DevLog::OnLogError().Remove(State().crashHandler);
        State().crashHandler = 0;
    }
    AnalyticsFirebase::Reset();
    BaseRemoteConfigFirebase::FirebaseInitialized = false;
    BaseRemoteConfigFirebase::Blocked = false;
}

} // namespace vyr
