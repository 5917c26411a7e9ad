#pragma once

#include "lib/TimeSpanSerializable.h"

#include <string>
#include <string_view>

namespace vyr {

struct TimeFormatting;

// A span of time, in ticks of 100 ns.
using TimeSpan = TimeSpanSerializable::Duration;

// Writes remaining times with the application's time formats. Countdown labels call it every frame, so
// the texts are built by hand rather than through the general formatter.
class TimeFormatter {
public:
    // "-" without an application controller; otherwise as below with the application's formats.
    static std::string Format(TimeSpan remaining, bool HHMMSS);
    // With HHMMSS the hours-minutes-seconds form; otherwise the localized days form from two whole days
    // on, the localized hours form from two whole hours on (both by the span's totals: 1 day 5 hours is
    // 29 hours, not 5), else the minutes-seconds form. A localized form without a translation is the
    // term's name. The form is filled with the days, hours, total hours, minutes, total minutes and
    // seconds of the span ({0} to {5}; "{n:00}" pads to the zeros' count), the totals in whole units. A
    // form that cannot be filled is logged and gives "-".
    static std::string Format(const TimeFormatting& formats, TimeSpan remaining, bool HHMMSS);
    // "m:ss", or "h:mm:ss" from one hour on, seconds rounded up; a negative time gives "0:00" unless
    // allowed, then it is signed ("-2:05").
    static std::string ToCountdown(double seconds, bool canBecomeNegative);
    static std::string ToCountdown(TimeSpan remaining, bool canBecomeNegative);
    // Minutes and seconds only, seconds rounded up: 3700 seconds give "61:40".
    static std::string FloatToTime(double seconds);
    // In the format, "hh", "mm" and "ss" become the span's hour (0-23), minute and second components,
    // then "MM" and "SS" the minute and second padded to two digits; case-sensitive, in that order. A
    // negative time counts as 0 unless allowed.
    static std::string ToTimeFormat(double seconds, std::string format, bool canBecomeNegative);

private:
    static std::string_view Template(const TimeFormatting& formats, TimeSpan remaining, bool HHMMSS,
                                     std::string& localized);
};

} // namespace vyr
