#include "services/FirebaseCore.h"

#include "lib/DevLog.h"
#include "lib/EnumNames.h"
#include "platform/ServicePlatform.h"
#include "services/BaseRemoteConfigFirebase.h"

#include <nlohmann/json.hpp>

namespace vyr {

namespace {

struct CoreState {
    bool started = false;
    bool initialized = false;
    bool failed = false;
    engine::Event<> initialized_;
};

CoreState& State() {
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
    return "Unknown";
}

} // namespace

std::string FirebaseCore::EnabledSystems::ToJson() const {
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
    state.started = true;
    DebugLog("Init", "CheckAndFixDependencies");
    platform::ServicePlatform::CheckAndFixDependencies(
        [](platform::ServicePlatform::DependencyStatus status) {
            CoreState& core = State();
            DebugLog("Wait", StatusName(status));
            if (status != platform::ServicePlatform::DependencyStatus::Available) {
                core.failed = true;
                DevLog::LogError(nullptr, std::string("Could not resolve all Firebase dependencies: ") +
                                              StatusName(status));
                return;
            }
            DebugLog("Init", "Initializing Subsytems");
            BaseRemoteConfigFirebase::FirebaseInitialize();
            core.initialized = true;
            core.initialized_.Invoke();
        });
}

bool FirebaseCore::IsInitialized() {
    return State().initialized;
}

bool FirebaseCore::StartupFailed() {
    return State().failed;
}

engine::Event<>& FirebaseCore::OnInitialized() {
    return State().initialized_;
}

void FirebaseCore::SetSystems(const EnabledSystems& enabledSystems) {
    BaseRemoteConfigFirebase::Blocked = !enabledSystems.remoteConfig;
}

void FirebaseCore::DebugLog(std::string_view subsystem, std::string_view log) {
    DevLog::Log(nullptr, "[Firebase][{0}] {1}", subsystem, log);
}

void FirebaseCore::Reset() {
    State().started = false;
    State().initialized = false;
    State().failed = false;
    BaseRemoteConfigFirebase::FirebaseInitialized = false;
    BaseRemoteConfigFirebase::Blocked = false;
}

} // namespace vyr
