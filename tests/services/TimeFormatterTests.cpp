/*
 * Checks the countdown text over a table of seconds, including rounding, signs and long spans, and
 * then through chrono durations.
 */
#include "services/TimeFormatter.h"

#include <gtest/gtest.h>

namespace {

// Rounding up comes before the split, so 59.2 becomes 60 and shows 1:00. Hours appear only from
// 3600 on and never turn into days: 90061 is 25:01:01. A negative value shows 0:00 unless allowed.
TEST(TimeFormatterCountdown, RoundsSecondsUpAndCarriesIntoMinutesAndHours) {
    const struct {
        double seconds;
        bool negativeAllowed;
        const char* shown;
    } cases[] = {
        {0.0, false, "0:00"},           {-5.0, false, "0:00"},         {-5.0, true, "-0:05"},
        {59.2, false, "1:00"},          {125.0, false, "2:05"},        {-125.0, true, "-2:05"},
        {3599.5, false, "1:00:00"},     {3600.0, false, "1:00:00"},    {3661.0, false, "1:01:01"},
        {90061.0, false, "25:01:01"},   {599.0, false, "9:59"},        {610.0, false, "10:10"},
        {360009.0, false, "100:00:09"}, {-43261.0, true, "-12:01:01"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(vyr::TimeFormatter::ToCountdown(c.seconds, c.negativeAllowed), c.shown) << c.seconds;
    }
    EXPECT_EQ(vyr::TimeFormatter::ToCountdown(std::chrono::seconds(-1), false), "0:00");
    EXPECT_EQ(vyr::TimeFormatter::ToCountdown(std::chrono::minutes(90), false), "1:30:00");
}

} // namespace
