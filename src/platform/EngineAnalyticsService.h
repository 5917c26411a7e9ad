#pragma once

#include <string>
#include <utility>
#include <vector>

namespace platform {

// The engine's own analytics service, in process: custom events with text parameters, kept in order.
class EngineAnalyticsService {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;
    struct Event {
        std::string name;
        Parameters parameters;
    };

    static void CustomEvent(std::string name, Parameters parameters = {});
    static const std::vector<Event>& Events();
    // Back to nothing sent (tests).
    static void Reset();

private:
    static std::vector<Event>& Data();
};

} // namespace platform
