/*
 * Checks how a tick-based date keeps its kind through the binary form, ISO text and zone
 * conversion, and how additions behave at the ends of the range. The fixture installs a fixed
 * two-hour offset, so every local result is the same on any machine. Round trips go from value to
 * stored form and back, and parse failures come back as an empty result, not as an exception.
 */
#include "lib/DateTime.h"

#include <gtest/gtest.h>

namespace {

using vyr::DateTime;
using vyr::DateTimeKind;

class DateTimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The lambda ignores the ticks it is given, so no daylight-saving rule can shift the
        // expected texts.
        DateTime::SetOffsetProvider([](std::int64_t) { return 2 * 3600 * DateTime::TicksPerSecond; });
    }
    // The provider is static state; an empty function takes the two-hour offset away before
    // another test runs.
    void TearDown() override { DateTime::SetOffsetProvider({}); }
};

TEST_F(DateTimeTest, BinaryFormHoldsTheKindInTheTopBits) {
    const DateTime utc = DateTime::FromParts(2024, 1, 2, 3, 4, 5, DateTimeKind::Utc);
    // Utc sets bit 62 and Unspecified sets no bit, so a plain value's binary form equals its
    // ticks.
    EXPECT_EQ(utc.ToBinary(), utc.Ticks() | (std::int64_t{1} << 62));
    const DateTime plain(utc.Ticks(), DateTimeKind::Unspecified);
    EXPECT_EQ(plain.ToBinary(), utc.Ticks());
    const DateTime local = utc.ToLocalTime();
    EXPECT_EQ(local.Ticks(), utc.Ticks() + 2 * 3600 * DateTime::TicksPerSecond);
    // A local time is stored as its UTC ticks with the top bit set.
    EXPECT_EQ(static_cast<std::uint64_t>(local.ToBinary()),
              static_cast<std::uint64_t>(utc.Ticks()) | (1ull << 63));
    for (const DateTime& value : {utc, plain, local}) {
        EXPECT_EQ(DateTime::FromBinary(value.ToBinary()), value);
    }
}

TEST_F(DateTimeTest, FromBinaryRejectsTicksOutOfRange) {
    EXPECT_FALSE(DateTime::FromBinary(DateTime::MaxTicks + 1));
    // MaxTicks itself is the last accepted value; one tick more gives an empty result.
    EXPECT_TRUE(DateTime::FromBinary(DateTime::MaxTicks));
}

TEST_F(DateTimeTest, IsoTextCarriesTheKind) {
    // The last argument counts ticks. With 10,000,000 ticks in a second, 1,000,000 is a tenth,
    // printed as ".1" without trailing zeros.
    const DateTime utc = DateTime::FromParts(2024, 2, 29, 23, 59, 58, DateTimeKind::Utc, 1000000);
    EXPECT_EQ(utc.ToIsoText(), "2024-02-29T23:59:58.1Z");
    EXPECT_EQ(DateTime(utc.Ticks(), DateTimeKind::Unspecified).ToIsoText(), "2024-02-29T23:59:58.1");
    // Two hours after 23:59:58 on the leap day falls on 1 March, so the date must change along
    // with the hour.
    EXPECT_EQ(utc.ToLocalTime().ToIsoText(), "2024-03-01T01:59:58.1+02:00");
    EXPECT_EQ(DateTime().ToIsoText(), "0001-01-01T00:00:00");
    // The extra tick needs seven decimals (.1000001), which shows that the text loses no
    // precision.
    for (const DateTime& value :
         {utc, utc.ToLocalTime(), DateTime(utc.Ticks() + 1, DateTimeKind::Unspecified)}) {
        EXPECT_EQ(DateTime::ParseIso(value.ToIsoText()), value);
    }
}

TEST_F(DateTimeTest, ParsesOffsetsAndRejectsWhatIsNotADate) {
    const auto fromOffset = DateTime::ParseIso("2024-01-01T10:00:00-05:00");
    ASSERT_TRUE(fromOffset);
    // A text with an explicit offset becomes Local, whatever that offset is; 10:00 at -05:00 is
    // 15:00 UTC.
    EXPECT_EQ(fromOffset->Kind(), DateTimeKind::Local);
    EXPECT_EQ(fromOffset->ToUniversalTime(), DateTime::FromParts(2024, 1, 1, 15, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(DateTime::ParseIso("2024-01-01"),
              DateTime::FromParts(2024, 1, 1, 0, 0, 0, DateTimeKind::Unspecified));
    for (const char* bad : {"", "2024-1-01", "2023-02-29", "2024-01-01T24:00:00", "2024-01-01T10:00:00X",
                            "2024-01-01T10:00:00.", "0000-01-01", "2024-01-01T10:00:00+2:00"}) {
        EXPECT_FALSE(DateTime::ParseIso(bad)) << bad;
    }
}

} // namespace

namespace {

TEST_F(DateTimeTest, ClampedAddsStayWithinTheRangeInsteadOfOverflowing) {
    const vyr::DateTime start(vyr::DateTime::UnixEpochTicks, vyr::DateTimeKind::Utc);
    struct Case {
        double seconds;
        std::int64_t ticks;
    };
    // 1.5 seconds is 15,000,000 ticks. 1e300 seconds is far beyond a 64-bit tick count, so the
    // result must stop at MaxTicks or, going down, at 0.
    const Case cases[] = {
        {1.5, vyr::DateTime::UnixEpochTicks + 15'000'000},
        {-1.0, vyr::DateTime::UnixEpochTicks - vyr::DateTime::TicksPerSecond},
        {1e300, vyr::DateTime::MaxTicks},
        {-1e300, 0},
    };
    for (const Case& c : cases) {
        const vyr::DateTime moved = start.AddSecondsClamped(c.seconds);
        EXPECT_EQ(moved.Ticks(), c.ticks) << c.seconds;
        EXPECT_EQ(moved.Kind(), vyr::DateTimeKind::Utc);
    }
    // Adding INT64_MAX to a positive start would overflow a signed sum, so the limit has to apply
    // before the addition.
    EXPECT_EQ(start.AddTicksClamped(INT64_MAX).Ticks(), vyr::DateTime::MaxTicks);
    EXPECT_EQ(start.AddTicksClamped(INT64_MIN).Ticks(), 0);
    EXPECT_EQ(start.AddTicksClamped(7).Ticks(), vyr::DateTime::UnixEpochTicks + 7);
}

} // namespace
