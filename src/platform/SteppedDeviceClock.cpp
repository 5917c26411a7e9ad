#include "platform/SteppedDeviceClock.h"

#include "platform/DeviceClock.h"

#include <cmath>

namespace platform {

SteppedDeviceClock::SteppedDeviceClock() {
    DeviceClock::Sources sources = DeviceClock::Sources::System();
    sources.monotonicMilliseconds = [this] { return Milliseconds(seconds_); };
    DeviceClock::Instance().Reset(std::move(sources));
}

// Read every frame: the rounding is done here rather than by a library call, with the same result.
std::int64_t SteppedDeviceClock::Milliseconds(double seconds) {
    const double value = seconds * 1000.0;
    if (!(std::fabs(value) < 0x1p52)) {
        return std::llround(value); // whole already, too large, or not a number
    }
    const auto whole = static_cast<std::int64_t>(value);    // towards zero
    const double rest = value - static_cast<double>(whole); // exact below 2^52
    if (rest >= 0.5) {
        return whole + 1;
    }
    if (rest <= -0.5) {
        return whole - 1;
    }
    return whole;
}

SteppedDeviceClock::~SteppedDeviceClock() {
    DeviceClock::Instance().Reset(DeviceClock::Sources::System());
}

} // namespace platform
