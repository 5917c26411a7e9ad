/*
 * Checks a time span held as a count of ticks, ten million to the second. Construction, conversion
 * to and from a chrono duration, and the XML form are each compared against that count.
 */
#include "lib/TimeSpanSerializable.h"
#include "lib/XmlUtility.h"

#include <gtest/gtest.h>

namespace {

using vyr::TimeSpanSerializable;

TEST(TimeSpanSerializableTest, TicksOfItsConstructors) {
    EXPECT_EQ(TimeSpanSerializable().ticks, 0);
    EXPECT_EQ(TimeSpanSerializable(1.0004).ticks, 10'000'000);
    EXPECT_EQ(TimeSpanSerializable(1.0005).ticks, 10'010'000); // whole milliseconds, half away from zero
    // -1.5 ms rounds away from zero to -2 ms, at 10,000 ticks each.
    EXPECT_EQ(TimeSpanSerializable(-0.0015).ticks, -20'000);
    // An int argument means minutes, unlike the double above, which means seconds.
    EXPECT_EQ(TimeSpanSerializable(2).ticks, 1'200'000'000);
    EXPECT_FLOAT_EQ(TimeSpanSerializable(2).Seconds(), 120.0f);
    EXPECT_THROW(TimeSpanSerializable(1e300), std::overflow_error);
}

TEST(TimeSpanSerializableTest, ConvertsFromAndToADuration) {
    const TimeSpanSerializable span = TimeSpanSerializable::Duration(std::chrono::milliseconds(1500));
    EXPECT_EQ(span.ticks, 15'000'000);
    const TimeSpanSerializable::Duration back = span;
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::milliseconds>(back).count(), 1500);
}

TEST(TimeSpanSerializableTest, StoredAsItsTicksAttributeOnly) {
    vyr::Bytes bytes;
    vyr::XmlUtility::ObjectToXMLStream(TimeSpanSerializable(1.0004), bytes);
    // The text starts with the three bytes of the UTF-8 byte order mark.
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()),
              "\xEF\xBB\xBF<TimeSpanSerializable\n\tticks=\"10000000\" />");
    TimeSpanSerializable read;
    vyr::XmlUtility::DeserializeXML(read, bytes);
    EXPECT_EQ(read.ticks, 10'000'000);
}

} // namespace
