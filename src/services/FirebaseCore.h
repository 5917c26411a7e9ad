#pragma once

#include "engine/Event.h"
#include "game/IRemoteConfig.h"

#include <string>
#include <string_view>

namespace vyr {

// Starts the analytics, remote-configuration and crash-report services once per run. Both the
// application controller and the game controller ask for it; the second call does nothing.
class FirebaseCore {
public:
    // Prefix of the app-analytics sink's saved counters.
    static constexpr const char* SavePrefix = "GFB_";

    // The remote block "Firebase": which of the three services run.
    class EnabledSystems : public IRemoteConfig {
    public:
        static constexpr const char* RecordName = "EnabledSystems";

        std::string_view FieldName() const override { return "Firebase"; }
        bool SanityCheck(GameContext*) override { return true; }
        // Its JSON text, the fields in order.
        std::string ToJson() const;

        template <class V>
        void Visit(V& v) {
            v("analytics", analytics);
            v("crashlytics", crashlytics);
            v("remoteConfig", remoteConfig);
        }

        bool analytics = true;
        bool crashlytics = true;
        bool remoteConfig = true;
    };

    // Runs the services' dependency check; once it is resolved the services are initialised.
    static void Initialize();
    static bool IsInitialized() { return FirebaseReady(); }
    // The start-up has finished: the three services started and the crash handler is registered.
    static bool FirebaseReady();
    // The dependency check answered that the services cannot run: none of them starts this run.
    static bool StartupFailed();
    // Raised once the dependencies are resolved.
    static engine::Event<>& OnInitialized();
    // Applies the remote switch block to app analytics, remote configuration and crash collection.
    static void SetSystems(const EnabledSystems& enabledSystems);
    // A plain line "[Firebase][subsystem] log".
    static void DebugLog(std::string_view subsystem, std::string_view log);
    // Parameter names are not checked.
    template <class Dic>
    static void ValidateNames(const Dic&) {}
    // Back to not started, the crash handler taken out (tests).
    static void Reset();
};

} // namespace vyr
