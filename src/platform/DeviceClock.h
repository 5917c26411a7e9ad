#pragma once

#include <cstdint>
#include <functional>

namespace platform {

// The device's clock of timestamps. The system's UTC time is read once, at start, and then advanced by
// the monotonic clock, so changing the system time while the game runs moves nothing. It never reads
// earlier than the highest time this installation has saved, and it always runs (RaiseFloor).
class DeviceClock {
public:
    // Where the clock reads its raw times from; tests put in their own.
    struct Sources {
        std::function<std::int64_t()> systemUtcMilliseconds;   // wall clock, milliseconds since 1970 UTC
        std::function<std::int64_t()> monotonicMilliseconds;   // steady, any origin, counts time asleep
        std::function<std::int64_t()> localOffsetMilliseconds; // local time minus UTC
        static Sources System();
    };

    // One frame never adds more than this after the game was suspended or stalled.
    static constexpr float MaxFrameTime = 1.0f / 3.0f;

    // The one clock of the program.
    static DeviceClock& Instance();

    explicit DeviceClock(Sources sources);

    // Starts over from the given sources: the system time is read again and any raise dropped.
    void Reset(Sources sources);
    // Milliseconds since 1970 UTC.
    std::int64_t UtcNowMilliseconds() const;
    // The device's local wall time, for local notifications.
    std::int64_t LocalNowMilliseconds() const;
    // The clock reads no earlier than this from now on: a mark ahead of the clock moves its base up to
    // the mark, and the clock runs on from there at normal speed.
    void RaiseFloor(std::int64_t utcMilliseconds);
    // The system's monotonic reading in milliseconds: one that counts suspended time where there is one.
    static std::int64_t SystemMonotonicMilliseconds();
    static float ClampFrameTime(float seconds);

private:
    Sources sources_;
    std::int64_t startUtc_ = 0;
    std::int64_t startMonotonic_ = 0;
};

// Asked for several times a frame: defined here so that asking costs no call.
inline DeviceClock& DeviceClock::Instance() {
    static DeviceClock clock(Sources::System());
    return clock;
}

} // namespace platform
