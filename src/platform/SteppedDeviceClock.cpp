#include "platform/SteppedDeviceClock.h"

#include "platform/DeviceClock.h"

#include <cmath>

namespace platform {

SteppedDeviceClock::SteppedDeviceClock() {
    DeviceClock::Sources sources = DeviceClock::Sources::System();
    sources.monotonicMilliseconds = [this] { return std::llround(seconds_ * 1000.0); };
    DeviceClock::Instance().Reset(std::move(sources));
}

SteppedDeviceClock::~SteppedDeviceClock() {
    DeviceClock::Instance().Reset(DeviceClock::Sources::System());
}

} // namespace platform
