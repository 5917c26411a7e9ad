#pragma once

#include <string>

namespace vyr {

// The application's time texts: localized day and hour templates and the numeric forms that fill them.
struct TimeFormatting {
    static constexpr const char* RecordName = "TimeFormatting";

    std::string sourceStringHours = "TimeFormatHours";
    std::string sourceStringDays = "TimeFormatDays";
    std::string formatDays = "{0:0}";
    std::string formatHours = "{1:0}";
    std::string formatMinutesSeconds = "{3:0}:{5:00}";
    std::string formatHHMMSS = "{2:00}:{3:00}:{5:00}";

    template <class V>
    void Visit(V& v) {
        v("sourceStringHours", sourceStringHours);
        v("sourceStringDays", sourceStringDays);
        v("formatDays", formatDays);
        v("formatHours", formatHours);
        v("formatMinutesSeconds", formatMinutesSeconds);
        v("formatHHMMSS", formatHHMMSS);
    }
};

} // namespace vyr
