#pragma once

#include <string>
#include <utility>
#include <vector>

namespace vyr {

class IStageScript;
enum class WaveProgression : std::int32_t;

// The engine-analytics sink of the analytics facade.
class EngineAnalytics {
public:
    // The parameters of one engine event, in order, as text.
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    // "RV Watched".
    static void LogRV();
    // "Progression" with the status, the stage (the event stage's name, else its number), the wave and
    // the remote segment.
    static void Wave(WaveProgression state, const IStageScript& stage, int waveNumber);
    static void LogWaveHealth(const std::string& wavename, int health);
    static void CustomEvent(const std::string& send);
    static void CustomEvent(const std::string& eventName, Parameters parameters);
};

} // namespace vyr
