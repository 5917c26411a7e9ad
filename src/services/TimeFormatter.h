#pragma once

#include <string>

namespace vyr {

// Writes remaining times with the application's time formats.
class TimeFormatter {
public:
    // "-" without an application controller; otherwise hours, minutes and seconds ("h:mm:ss", or "m:ss"
    // under an hour) until the localized day and hour forms are connected.
    static std::string Format(double secondsRemaining, bool HHMMSS);
};

} // namespace vyr
