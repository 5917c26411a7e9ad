/*
 * Keeps events in call order and user properties by name in one static store, from which they can
 * be read back. While the failing switch is set, LogEvent and SetUserProperty throw before they
 * store anything. The collection flag is held and returned without affecting either of them.
 */
#include "platform/AppAnalytics.h"

#include <stdexcept>

namespace platform {

AppAnalytics::Store& AppAnalytics::Data() {
    static Store store;
    return store;
}

void AppAnalytics::ThrowWhenFailing() {
    if (Data().failing) {
        throw std::runtime_error("the analytics service failed");
    }
}

void AppAnalytics::LogEvent(std::string name, Parameters parameters) {
    ThrowWhenFailing();
    Data().events.push_back({std::move(name), std::move(parameters)});
}

void AppAnalytics::SetUserProperty(const std::string& name, std::string value) {
    ThrowWhenFailing();
    // A repeated name replaces the earlier value.
    Data().properties[name] = std::move(value);
}

void AppAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
    Data().collection = enabled;
}

bool AppAnalytics::AnalyticsCollectionEnabled() {
    return Data().collection;
}

void AppAnalytics::ResetAnalyticsData() {
    // Unlike Reset, this leaves the collection and failing switches as they are.
    Data().events.clear();
    Data().properties.clear();
}

const std::vector<AppAnalytics::Event>& AppAnalytics::Events() {
    return Data().events;
}

std::optional<std::string> AppAnalytics::UserProperty(const std::string& name) {
    const auto found = Data().properties.find(name);
    if (found == Data().properties.end()) {
        // Tells a property that was never set from one set to an empty text.
        return std::nullopt;
    }
    return found->second;
}

std::size_t AppAnalytics::UserPropertyCount() {
    return Data().properties.size();
}

void AppAnalytics::Reset() {
    Data() = Store{};
}

void AppAnalytics::SetFailing(bool failing) {
    Data().failing = failing;
}

} // namespace platform
