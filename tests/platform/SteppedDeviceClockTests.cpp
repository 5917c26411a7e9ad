/*
 * Compares the clock's conversion from seconds to milliseconds with std::llround over special
 * values, sixtieth-of-a-second steps and numbers around halves, printing the input on a mismatch.
 */
#include "platform/SteppedDeviceClock.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace {

// The reading rounds as llround does, halves and the numbers next to them included.
TEST(SteppedDeviceClock, MillisecondsRoundLikeTheLibrary) {
    const double infinity = std::numeric_limits<double>::infinity();
    std::vector<double> seconds = {0.0,      -0.0,   0.0005,    -0.0005,  0.0004999, 0.0015, -0.0015,
                                   1.0 / 60, 2.5e-4, 1234.5675, 3600.0,   -3600.0,   1e-300, 4.5e12,
                                   4.5e15,   9.2e15, 1e300,     infinity, -infinity};
    for (double s = 0.0; s < 20.0; s += 1.0 / 60) {
        seconds.push_back(s);
    }
    // Dividing by 1000 gives seconds whose product lands on or beside a half. The last base lies
    // just below 2^52, the highest range where a double can still hold a fraction of .5.
    for (const double base : {0.5, 1.5, 2.5, 1e9 + 0.5, 4503599627370495.5}) {
        const double near = base / 1000.0;
        seconds.push_back(near);
        seconds.push_back(std::nextafter(near, 0.0));
        seconds.push_back(std::nextafter(near, 1.0));
        seconds.push_back(-near);
    }
    for (const double s : seconds) {
        EXPECT_EQ(platform::SteppedDeviceClock::Milliseconds(s), std::llround(s * 1000.0)) << s;
    }
}

} // namespace
