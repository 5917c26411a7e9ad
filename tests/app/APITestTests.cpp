/*
 * Checks the unit Timer::Report picks: raw ticks for 500, milliseconds with two decimals for 1500
 * and above.
 */
#include "app/APITest.h"

#include <gtest/gtest.h>

namespace {

TEST(APITestTimer, ReportsTicksBelowAThousandElseMilliseconds) {
    EXPECT_EQ(vyr::APITest::Timer::Report("ConvertAllStageSpots", 500),
              "Profiled ConvertAllStageSpots: 500 ticks");
    // The last case shows 1,000,000 ticks per millisecond, so 1500 is 0.0015 and prints as 0.00.
    EXPECT_EQ(vyr::APITest::Timer::Report("ConvertAllStageSpots", 1500),
              "Profiled ConvertAllStageSpots: 0.00ms");
    EXPECT_EQ(vyr::APITest::Timer::Report("load", 12'000'000), "Profiled load: 12.00ms");
}

} // namespace
