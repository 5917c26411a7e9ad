#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// The app-analytics service, in process: events with parameters and user properties are kept in order
// so that a test (or a later uploader) can read them back. Main thread only.
class AppAnalytics {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;
    // The service's standard purchase parameters.
    static constexpr const char* ParameterItemId = "item_id";
    static constexpr const char* ParameterQuantity = "quantity";
    static constexpr const char* ParameterCurrency = "currency";
    static constexpr const char* ParameterPrice = "price";
    struct Event {
        std::string name;
        Parameters parameters;
    };

    static void LogEvent(std::string name, Parameters parameters = {});
    static void SetUserProperty(const std::string& name, std::string value);
    static void SetAnalyticsCollectionEnabled(bool enabled);
    static bool AnalyticsCollectionEnabled();
    // Drops what was collected so far.
    static void ResetAnalyticsData();

    static const std::vector<Event>& Events();
    static std::optional<std::string> UserProperty(const std::string& name);
    static std::size_t UserPropertyCount();
    // Back to no events and no properties (tests).
    static void Reset();
    // While set, every event and property call throws, as a service that fails would (tests of the
    // callers' failure handling); Reset clears it.
    static void SetFailing(bool failing);

private:
    struct Store {
        std::vector<Event> events;
        std::map<std::string, std::string> properties;
        bool collection = false;
        bool failing = false;
    };
    static void ThrowWhenFailing();
    static Store& Data();
};

} // namespace platform
