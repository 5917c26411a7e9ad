/*
 * Checks a device clock that takes the system time once as its base and then advances by the
 * monotonic clock. A fake device supplies the three time sources, so a test moves time by changing
 * fields. Raising the floor can lift the clock but not set it back, and a reset starts again from
 * the system time.
 */
#include "platform/DeviceClock.h"

#include <cstdint>
#include <ctime>
#include <gtest/gtest.h>

namespace {

struct FakeDevice {
    std::int64_t system = 1'700'000'000'000;
    std::int64_t monotonic = 5'000;
    std::int64_t offset = 3'600'000;

    platform::DeviceClock::Sources Sources() {
        // The functions read the fields through this pointer at each call, so later changes are
        // seen and the device must outlive the clock.
        return {[this] { return system; }, [this] { return monotonic; }, [this] { return offset; }};
    }
};

TEST(DeviceClock, AdvancesWithTheMonotonicClockOnly) {
    FakeDevice device;
    platform::DeviceClock clock(device.Sources());
    device.monotonic += 2'500;
    device.system -= 86'400'000; // the user turns the system time back a day
    // The base 1'700'000'000'000 plus the 2'500 ms of monotonic time; the day taken off the system
    // time has no effect.
    EXPECT_EQ(clock.UtcNowMilliseconds(), 1'700'000'002'500);
    device.system += 10 * 86'400'000LL;
    device.monotonic += 500;
    EXPECT_EQ(clock.UtcNowMilliseconds(), 1'700'000'003'000);
}

TEST(DeviceClock, ARaisedMarkIsNeverReadBehindAndTheClockRunsOnFromIt) {
    FakeDevice device;
    platform::DeviceClock clock(device.Sources());
    device.monotonic += 1'000;
    clock.RaiseFloor(1'700'003'600'000); // the last save was an hour ahead of this clock
    clock.RaiseFloor(1'600'000'000'000); // a lower mark changes nothing
    // The clock stood at 1'700'000'001'000, so the higher mark becomes the new base, and later
    // monotonic time is added to it.
    EXPECT_EQ(clock.UtcNowMilliseconds(), 1'700'003'600'000);
    device.monotonic += 250;
    EXPECT_EQ(clock.UtcNowMilliseconds(), 1'700'003'600'250) << "the clock runs at once, not an hour later";
    device.monotonic += 120'000;
    EXPECT_EQ(clock.UtcNowMilliseconds(), 1'700'003'720'250);
}

TEST(DeviceClock, AMarkBehindTheClockChangesNothing) {
    FakeDevice device;
    platform::DeviceClock clock(device.Sources());
    device.monotonic += 5'000;
    // The clock has already reached 1'700'000'005'000, one second past this mark.
    clock.RaiseFloor(1'700'000'004'000);
    EXPECT_EQ(clock.UtcNowMilliseconds(), 1'700'000'005'000);
}

#ifdef CLOCK_BOOTTIME
TEST(DeviceClock, TheSystemMonotonicClockCountsTimeAsleep) {
    // Read between two readings of the clock that goes on while the device is suspended.
    const auto boottime = [] {
        timespec now{};
        clock_gettime(CLOCK_BOOTTIME, &now);
        return static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
    };
    const std::int64_t before = boottime();
    const std::int64_t reading = platform::DeviceClock::Sources::System().monotonicMilliseconds();
    const std::int64_t after = boottime();
    // The bounds are inclusive because all three readings can fall within the same millisecond.
    EXPECT_LE(before, reading);
    EXPECT_LE(reading, after);
}
#endif

TEST(DeviceClock, LocalTimeAddsTheDeviceOffset) {
    FakeDevice device;
    platform::DeviceClock clock(device.Sources());
    EXPECT_EQ(clock.LocalNowMilliseconds(), 1'700'003'600'000);
}

TEST(DeviceClock, ResetReadsTheSystemTimeAgain) {
    FakeDevice device;
    platform::DeviceClock clock(device.Sources());
    // Puts the floor above the new system time, so the result shows that the reset drops the floor
    // too.
    clock.RaiseFloor(1'800'000'000'000);
    device.system = 1'750'000'000'000;
    clock.Reset(device.Sources());
    EXPECT_EQ(clock.UtcNowMilliseconds(), 1'750'000'000'000);
}

TEST(DeviceClock, ClampsLongFrames) {
    struct Case {
        float in;
        float out;
    };
    // A normal frame passes unchanged, a two-hour one is cut to the maximum, and a negative one
    // becomes zero.
    for (const Case c :
         {Case{0.016f, 0.016f}, Case{7200.0f, platform::DeviceClock::MaxFrameTime}, Case{-1.0f, 0.0f}}) {
        EXPECT_FLOAT_EQ(platform::DeviceClock::ClampFrameTime(c.in), c.out) << c.in;
    }
}

} // namespace
