#pragma once

#include <cstdint>

namespace platform {

// For runs that go as fast as they can: while it lives, the device clock starts at the system's time and
// moves only by what Advance adds (each frame's game time), not with the wall, so blocks and timers last
// their game time whatever the machine's speed. The system clock is put back when it goes.
class SteppedDeviceClock {
public:
    SteppedDeviceClock();
    ~SteppedDeviceClock();
    SteppedDeviceClock(const SteppedDeviceClock&) = delete;
    SteppedDeviceClock& operator=(const SteppedDeviceClock&) = delete;

    void Advance(double seconds) { seconds_ += seconds; }
    // The clock's reading after `seconds`: the nearest millisecond, halves away from zero (as llround).
    static std::int64_t Milliseconds(double seconds);

private:
    double seconds_ = 0.0;
};

} // namespace platform
