/*
 * Tells the time as a system UTC reading taken at Reset plus the monotonic time elapsed since, so
 * a later change of the system clock does not move it. RaiseFloor shifts the starting point
 * forward, and local time adds an offset read at each call.
 */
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

std::int64_t LocalOffset() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The offset comes in seconds east of UTC: two hours ahead is 7200, which gives 7,200,000
    // milliseconds.
    return static_cast<std::int64_t>(local.tm_gmtoff) * 1000;
}

} // namespace

std::int64_t DeviceClock::SystemMonotonicMilliseconds() {
#ifdef CLOCK_BOOTTIME
    // The steady clock stops while the device sleeps; time away in the background must count.
    timespec now{};
    if (clock_gettime(CLOCK_BOOTTIME, &now) == 0) {
        // 5 seconds and 250,000,000 nanoseconds give 5250. If the call fails, the steady clock
        // below is used instead.
        return static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
    }
#endif
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

DeviceClock::Sources DeviceClock::Sources::System() {
    return Sources{&SystemUtc, &DeviceClock::SystemMonotonicMilliseconds, &LocalOffset};
}

DeviceClock::DeviceClock(Sources sources) {
    Reset(std::move(sources));
}

void DeviceClock::Reset(Sources sources) {
    sources_ = std::move(sources);
    startUtc_ = sources_.systemUtcMilliseconds();
    startMonotonic_ = sources_.monotonicMilliseconds();
}

std::int64_t DeviceClock::UtcNowMilliseconds() const {
    // A monotonic reading below the starting one counts as no time passed, so the result never
    // falls below startUtc_.
    const std::int64_t elapsed =
        std::max<std::int64_t>(0, sources_.monotonicMilliseconds() - startMonotonic_);
    return startUtc_ + elapsed;
}

std::int64_t DeviceClock::LocalNowMilliseconds() const {
    return UtcNowMilliseconds() + sources_.localOffsetMilliseconds();
}

void DeviceClock::RaiseFloor(std::int64_t utcMilliseconds) {
    // Holding the reading at the mark would stop the clock until real time caught up with it.
    const std::int64_t now = UtcNowMilliseconds();
    if (utcMilliseconds > now) {
        // With now at 1000 and a mark of 1500, the start moves by 500: the clock reads 1500 and
        // runs on from there. A mark at or below now changes nothing.
        startUtc_ += utcMilliseconds - now;
    }
}

float DeviceClock::ClampFrameTime(float seconds) {
    return std::clamp(seconds, 0.0f, MaxFrameTime);
}

} // namespace platform
