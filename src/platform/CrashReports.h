#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The crash-report service, in process: custom keys that go with a report, non-fatal reports with
// their stack-trace text, and the collection switch (on until switched off). Main thread only.
class CrashReports {
public:
    struct Report {
        std::string message;
        std::string stackTrace;
    };

    static void SetCollectionEnabled(bool enabled);
    static bool IsCollectionEnabled();
    static void SetCustomKey(const std::string& key, std::string value);
    static std::optional<std::string> CustomKey(const std::string& key);
    // Kept only while collection is on.
    static void RecordNonFatal(std::string message, std::string stackTrace);
    static const std::vector<Report>& Reports();

    // Back to collection on, no keys and no reports (tests).
    static void Reset();
    // While set, keys and reports throw, as a service that fails would (tests).
    static void SetFailing(bool failing);

private:
    struct Store {
        bool collection = true;
        bool failing = false;
        std::map<std::string, std::string> keys;
        std::vector<Report> reports;
    };
    static Store& Data();
    static void ThrowWhenFailing();
};

} // namespace platform
