/*
 * Holds custom keys and non-fatal reports in one static store. While the failing switch is set,
 * writing either one throws before the store changes. Switching collection off drops new reports
 * silently, but keys are still stored and earlier reports stay.
 */
#include "platform/CrashReports.h"

#include <stdexcept>

namespace platform {

CrashReports::Store& CrashReports::Data() {
    static Store store;
    return store;
}

void CrashReports::ThrowWhenFailing() {
    if (Data().failing) {
        throw std::runtime_error("the crash-report service failed");
    }
}

void CrashReports::SetCollectionEnabled(bool enabled) {
    Data().collection = enabled;
}

bool CrashReports::IsCollectionEnabled() {
    return Data().collection;
}

void CrashReports::SetCustomKey(const std::string& key, std::string value) {
    ThrowWhenFailing();
    Data().keys[key] = std::move(value);
}

std::optional<std::string> CrashReports::CustomKey(const std::string& key) {
    const auto found = Data().keys.find(key);
    if (found == Data().keys.end()) {
        return std::nullopt;
    }
    return found->second;
}

void CrashReports::RecordNonFatal(std::string message, std::string stackTrace) {
    // Checked before the collection switch, so a failing service throws even while collection is
    // off.
    ThrowWhenFailing();
    if (Data().collection) {
        Data().reports.push_back({std::move(message), std::move(stackTrace)});
    }
}

const std::vector<CrashReports::Report>& CrashReports::Reports() {
    return Data().reports;
}

void CrashReports::Reset() {
    // Clears the failing switch too, so later calls no longer throw.
    Data() = Store{};
}

void CrashReports::SetFailing(bool failing) {
    Data().failing = failing;
}

} // namespace platform
