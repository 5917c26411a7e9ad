#pragma once

#include "lib/TimeSpanSerializable.h"

#include <string>

namespace vyr {

struct TimeFormatting;

// A span of time, in ticks of 100 ns.
using TimeSpan = TimeSpanSerializable::Duration;

// Writes remaining times with the application's time formats.
class TimeFormatter {
public:
    // "-" without an application controller; otherwise as below with the application's formats.
    static std::string Format(TimeSpan remaining, bool HHMMSS);
    // With HHMMSS the hours-minutes-seconds form; otherwise the localized days form from two whole days
    // on, the localized hours form from two whole hours on (both count the span's components, not its
    // totals), else the minutes-seconds form. The form is filled with the days, hours, total hours,
    // minutes, total minutes and seconds of the span, the totals in whole units. A form that cannot be
    // filled is logged and gives "-".
    static std::string Format(const TimeFormatting& formats, TimeSpan remaining, bool HHMMSS);
    // "m:ss", or "h:mm:ss" from one hour on, seconds rounded up; a negative time gives "0:00" unless
    // allowed, then it is signed ("-2:05").
    static std::string ToCountdown(double seconds, bool canBecomeNegative);
    static std::string ToCountdown(TimeSpan remaining, bool canBecomeNegative);

private:
    static std::string Template(const TimeFormatting& formats, TimeSpan remaining, bool HHMMSS);
};

} // namespace vyr
