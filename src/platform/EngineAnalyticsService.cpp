/*
 * Records custom events in one process-wide list, created on first use.
 */
#include "platform/EngineAnalyticsService.h"

namespace platform {

std::vector<EngineAnalyticsService::Event>& EngineAnalyticsService::Data() {
    static std::vector<Event> events;
    return events;
}

void EngineAnalyticsService::CustomEvent(std::string name, Parameters parameters) {
    Data().push_back({std::move(name), std::move(parameters)});
}

// Refers to the live list, so a later CustomEvent can move its elements.
const std::vector<EngineAnalyticsService::Event>& EngineAnalyticsService::Events() {
    return Data();
}

void EngineAnalyticsService::Reset() {
    Data().clear();
}

} // namespace platform
