/*
 * Forwards game events to the engine's analytics service as named events with text parameters.
 * Wave is the only method that gathers extra context, reading the cohort from the global game
 * controller; the others pass their arguments on, with numbers turned into text.
 */
#include "services/EngineAnalytics.h"

#include "game/IGameController.h"
#include "game/IStageScript.h"
#include "platform/EngineAnalyticsService.h"
#include "services/Analytics.h"
#include "services/AnalyticsProgression.h"
#include "services/RemoteController.h"

namespace vyr {

void EngineAnalytics::LogRV() {
    platform::EngineAnalyticsService::CustomEvent("RV Watched");
}

void EngineAnalytics::Wave(WaveProgression state, const IStageScript& stage, int waveNumber) {
    const IGameController* controller = IGameController::gameController.context();
    // Without a controller or remote settings the event is still sent, with an empty cohort.
    const RemoteController* remote = controller != nullptr ? controller->RemoteSettings() : nullptr;
    // The wave state is cast by number so that its name comes from AnalyticsProgression. The two
    // enums must therefore keep matching values, or the status is reported under the wrong name.
    platform::EngineAnalyticsService::CustomEvent(
        "Progression",
        {{"Status", EnumNameOrNumber(static_cast<AnalyticsProgression>(static_cast<std::int32_t>(state)))},
         {"Stage", stage.IsEventStage() ? stage.StageName() : std::to_string(stage.StageNumber())},
         {"Wave", std::to_string(waveNumber)},
         {"DH_Cohort", remote != nullptr ? remote->DH_Cohort() : std::string()}});
}

void EngineAnalytics::LogWaveHealth(const std::string& wavename, int health) {
    platform::EngineAnalyticsService::CustomEvent(wavename, {{"Health", std::to_string(health)}});
}

void EngineAnalytics::CustomEvent(const std::string& send) {
    platform::EngineAnalyticsService::CustomEvent(send);
}

void EngineAnalytics::CustomEvent(const std::string& eventName, Parameters parameters) {
    platform::EngineAnalyticsService::CustomEvent(eventName, std::move(parameters));
}

} // namespace vyr
