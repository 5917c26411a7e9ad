#pragma once

#include "app/AdPlacement.h"
#include "app/SessionAction.h"
#include "economy/KickstartType.h"
#include "lib/DateTime.h"
#include "services/CohortType.h"
#include "services/RVLogType.h"

#include <optional>

namespace vyr {

class GameController;
class StageScript;

// The analytics facade (reached as BaseGameController::Analytics): one operation per game event;
// it decides which sinks receive it.
class Analytics {
public:
    // The analytics record of the save game.
    struct AnalyticData {
        static constexpr const char* RecordName = "AnalyticData";
        double timePlayed = 0.0;
        template <class V>
        void Visit(V& v) {
            v("timePlayed", timePlayed);
        }
    };
    static constexpr const char* SAVE_AnalyticData = "AnalyticData";

    // Reads the record from the save game (a new one when absent) and reports the cohort.
    static void Initialize();
    static void Save();
    // Crash-report context: where the game was installed from and what it is.
    static void LogContext();
    static void LogCohort(CohortType cohort);
    // A launch is logged for the first one and after more than the session time-out away.
    static void HandleApplaunch(int launches, DateTime current, DateTime lastSeen);
    static void LogGameTime(float deltaTime);
    static void LogGemCount();
    static void LogNotificationsStatus(bool enabled);
    // A session start or end, with the stage it happened on (none while no stage is active).
    static void LogSessionAction(SessionAction action, const StageScript* stage);
    static void LogOpenWorldmap();
    static void LogLastSeen() {}
    // A rewarded video shown or used, with the boost state (-1 none, 0 first, n = extension count).
    // The kickstart video is reported through LogKickstartRV instead.
    static void LogRV(RVLogType log, AdPlacement placement, int boostState);
    static void LogKickstartRV(RVLogType log, KickstartType reward2);
    static const std::optional<AnalyticData>& Data() { return data; }
    static void Reset() { data.reset(); }

private:
    static inline std::optional<AnalyticData> data;
};

} // namespace vyr
