#include "platform/DeviceClock.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <utility>

namespace platform {

namespace {

std::int64_t SystemUtc() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::int64_t Monotonic() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::int64_t LocalOffset() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<std::int64_t>(local.tm_gmtoff) * 1000;
}

} // namespace

DeviceClock::Sources DeviceClock::Sources::System() {
    return Sources{&SystemUtc, &Monotonic, &LocalOffset};
}

DeviceClock& DeviceClock::Instance() {
    static DeviceClock clock(Sources::System());
    return clock;
}

DeviceClock::DeviceClock(Sources sources) {
    Reset(std::move(sources));
}

void DeviceClock::Reset(Sources sources) {
    sources_ = std::move(sources);
    startUtc_ = sources_.systemUtcMilliseconds();
    startMonotonic_ = sources_.monotonicMilliseconds();
    floor_ = 0;
}

std::int64_t DeviceClock::UtcNowMilliseconds() const {
    const std::int64_t elapsed =
        std::max<std::int64_t>(0, sources_.monotonicMilliseconds() - startMonotonic_);
    return std::max(startUtc_ + elapsed, floor_);
}

std::int64_t DeviceClock::LocalNowMilliseconds() const {
    return UtcNowMilliseconds() + sources_.localOffsetMilliseconds();
}

void DeviceClock::RaiseFloor(std::int64_t utcMilliseconds) {
    floor_ = std::max(floor_, utcMilliseconds);
}

float DeviceClock::ClampFrameTime(float seconds) {
    return std::clamp(seconds, 0.0f, MaxFrameTime);
}

} // namespace platform
