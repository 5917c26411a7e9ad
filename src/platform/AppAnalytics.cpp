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
    Data().properties[name] = std::move(value);
}

const std::vector<AppAnalytics::Event>& AppAnalytics::Events() {
    return Data().events;
}

std::optional<std::string> AppAnalytics::UserProperty(const std::string& name) {
    const auto found = Data().properties.find(name);
    if (found == Data().properties.end()) {
        return std::nullopt;
    }
    return found->second;
}

void AppAnalytics::SetCrashKey(const std::string& name, std::string value) {
    Data().crashKeys[name] = std::move(value);
}

std::optional<std::string> AppAnalytics::CrashKey(const std::string& name) {
    const auto found = Data().crashKeys.find(name);
    if (found == Data().crashKeys.end()) {
        return std::nullopt;
    }
    return found->second;
}

void AppAnalytics::Reset() {
    Data() = Store{};
}

void AppAnalytics::SetFailing(bool failing) {
    Data().failing = failing;
}

} // namespace platform
