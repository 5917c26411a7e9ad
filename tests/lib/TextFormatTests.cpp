/*
 * Checks how numbers and other values become text and come back. Most tests are tables: each row
 * holds an input and the exact text expected, and a loop compares them. Shown text goes through
 * Format or ToString with a culture, while RoundTrip and the parse functions form a pair that must
 * return the same value bit for bit, sign of zero included. One long test compares the quick
 * fixed-point paths with a slower reference formatter over a million sampled values. The display
 * culture is shared static state, so the fixture that changes it also puts it back.
 */
#include "BigValueReference.h"
#include "BigValueSamples.h"
#include "lib/TextFormat.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {

using vyr::Culture;
using vyr::FormatException;
using vyr::TextFormat;

// Has nothing but a ToString member for Format to use, which is how {0} with the label boss comes
// out as <boss>.
struct Labelled {
    std::string label;
    std::string ToString() const { return "<" + label + ">"; }
};

TEST(TextFormat, CompositeFormats) {
    const Labelled boss{"boss"};
    struct Case {
        std::string got;
        std::string expected;
    };
    // The Format calls run while this table is being built, so one that throws ends the test
    // before any row is compared. The rows cover doubled braces as literal ones, so {{{0}}} with 7
    // gives {7}. The width is a minimum: 42 in {0,5} gets three leading spaces, a negative width
    // pads on the right, and 12345 in {0,2} is not cut. A number format on a text argument is
    // ignored, and nullptr becomes empty text. Negative zero shows as 0 here, whereas RoundTrip
    // keeps its sign.
    const std::vector<Case> cases = {
        {TextFormat::Format("{0}", 5), "5"},
        {TextFormat::Format("{0} {1}", "a", 2), "a 2"},
        {TextFormat::Format("{1}{0}", std::string("a"), std::string("b")), "ba"},
        {TextFormat::Format("{{{0}}}", 7), "{7}"},
        {TextFormat::Format("{{0}}", 7), "{0}"},
        {TextFormat::Format("{0,5}|", 42), "   42|"},
        {TextFormat::Format("{0,-5}|", 42), "42   |"},
        {TextFormat::Format("{0,2}", 12345), "12345"},
        {TextFormat::Format("{0,10:0.##}", 3.14159), "      3.14"},
        {TextFormat::Format("{0:F2}", 3.14159), "3.14"},
        {TextFormat::Format("{0:N0}", 1234567), "1,234,567"},
        {TextFormat::Format("{3:0}:{5:00}", 0, 0, 0, 7, 0, 9), "7:09"},
        {TextFormat::Format("{0}{0}", 1), "11"},
        {TextFormat::Format("{0}", true), "True"},
        {TextFormat::Format("{0}", false), "False"},
        {TextFormat::Format("{0}", 'x'), "x"},
        {TextFormat::Format("{0}", nullptr), ""},
        {TextFormat::Format("{0:F2}", "text"), "text"},
        {TextFormat::Format("{0}", boss), "<boss>"},
        {TextFormat::Format("{0}", 0.1), "0.1"},
        {TextFormat::Format("{0}", 1.0 / 3.0), "0.3333333333333333"},
        {TextFormat::Format("{0}", 0.1f), "0.1"},
        {TextFormat::Format("{0}", -0.0), "0"},
        {TextFormat::Format("{0}", std::numeric_limits<std::uint64_t>::max()), "18446744073709551615"},
        {TextFormat::Format("{0}", std::numeric_limits<std::int64_t>::min()), "-9223372036854775808"},
        {TextFormat::Format("{0:D5}", -42), "-00042"},
        {TextFormat::Format("{0:N2}", 1234), "1,234.00"},
        {TextFormat::Format("{0:F1}", std::int64_t{-3}), "-3.0"},
        {TextFormat::Format("no items"), "no items"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.got, c.expected);
    }
}

TEST(TextFormat, BadCompositeFormatsThrow) {
    // The single argument is the double 1.5, so {1} points past the arguments, and D, Q and G5
    // must be refused for a double. The other entries break the brace syntax itself: unclosed or
    // stray braces, a missing width, a space before the index, or a brace inside the format part.
    const std::vector<std::string> formats = {"{1}",  "{0",   "}",       "a}b",   "{a}",   "{-1}",  "{0:F2",
                                              "{0,}", "{ 0}", "{0:{x}}", "{0:Q}", "{0:D}", "{0:G5}"};
    for (const std::string& format : formats) {
        EXPECT_THROW(TextFormat::Format(format, 1.5), FormatException) << format;
    }
    // With no arguments even index 0 is out of range, though the syntax is right.
    EXPECT_THROW(TextFormat::Format("{0}"), FormatException);
}

// Whole numbers written in the table, such as -1500, are converted to double here, so these rows
// exercise the floating-point overload and not the integer one.
struct NumberCase {
    double value;
    const char* format;
    const char* expected;
};

TEST(TextFormat, DoubleNumberFormats) {
    const Culture& inv = TextFormat::Invariant();
    // F2 and the pattern 0.00 do not round alike: 1.005 gives 1.00 with the first and 1.01 with
    // the second, so one cannot stand in for the other. A comma at the end of a pattern divides by
    // a thousand, turning 1234567 into 1234.567 and then 1,235. Sections are chosen after
    // rounding: 0.2 in 0;(0);zero rounds to 0 and takes the third section. Pattern digits fill
    // from the right and surplus digits go to the leftmost place, hence 123456 in 00-00 gives
    // 1234-56. A result that rounds to zero loses its minus sign.
    const std::vector<NumberCase> cases = {
        // N0 rounds halves away from zero.
        {2.5, "N0", "3"},
        {3.5, "N0", "4"},
        {-2.5, "N0", "-3"},
        {0.5, "N0", "1"},
        {1234.5, "N0", "1,235"},
        {999.5, "N0", "1,000"},
        {999.499, "N0", "999"},
        {-1500, "N0", "-1,500"},
        {-0.4, "N0", "0"},
        {1e21, "N0", "1,000,000,000,000,000,000,000"},
        {1234567.891, "N2", "1,234,567.89"},
        {1234.5, "N", "1,234.50"},
        // F works on the exact binary value: 1.005 and 2.675 lie just below the half.
        {1.005, "F2", "1.00"},
        {2.675, "F2", "2.67"},
        {0.125, "F2", "0.13"},
        {0.25, "F1", "0.3"},
        {0.35, "F1", "0.3"},
        {2.5, "F0", "3"},
        {-1.5, "F2", "-1.50"},
        {1.14, "F2", "1.14"},
        {12.5, "F2", "12.50"},
        {-0.001, "F2", "0.00"},
        {1e20, "F2", "100000000000000000000.00"},
        {5, "F", "5.00"},
        // Custom patterns.
        {0, "#.###", ""},
        {0.5, "#.###", ".5"},
        {5, "#.###", "5"},
        {1234.5678, "#.###", "1234.568"},
        {1, "0.00", "1.00"},
        {1.005, "0.00", "1.01"},
        {1234567, "#,##0", "1,234,567"},
        {0, "#,##0", "0"},
        {-1234.6, "#,##0", "-1,235"},
        {1.5, "0.#####", "1.5"},
        {1.0 / 3.0, "0.#####", "0.33333"},
        {7, "00", "07"},
        {0.256, "0%", "26%"},
        {1234567, "#,##0,", "1,235"},
        {-5, "0;(0);zero", "(5)"},
        {0, "0;(0);zero", "zero"},
        {0.2, "0;(0);zero", "zero"},
        {5, "0;(0);zero", "5"},
        {5, "'#'0", "#5"},
        {5, "\\#0", "#5"},
        {-0.04, "0.0", "0.0"},
        {1.5, ".00", "1.50"},
        {123456, "00-00", "1234-56"},
        {5, "00-00", "00-05"},
        {12.3456, "0.00", "12.35"},
        {std::nan(""), "N0", "NaN"},
        {std::numeric_limits<double>::infinity(), "F2", "Infinity"},
        {-std::numeric_limits<double>::infinity(), "0.00", "-Infinity"},
    };
    for (const NumberCase& c : cases) {
        // Many rows share a value or a format, so the failure message needs both to point at one
        // row.
        EXPECT_EQ(TextFormat::ToString(c.value, c.format, inv), c.expected) << c.value << " " << c.format;
    }
}

TEST(TextFormat, IntegerNumberFormats) {
    const Culture& inv = TextFormat::Invariant();
    EXPECT_EQ(TextFormat::ToString(std::int64_t{1234567}, "N0", inv), "1,234,567");
    EXPECT_EQ(TextFormat::ToString(std::int64_t{-1234}, "#,##0.00", inv), "-1,234.00");
    // D3 sets a minimum number of digits, filled with leading zeros.
    EXPECT_EQ(TextFormat::ToString(std::int64_t{5}, "D3", inv), "005");
    // A # place prints no digit for a leading zero, so zero leaves the text empty.
    EXPECT_EQ(TextFormat::ToString(std::int64_t{0}, "#", inv), "");
    // The trailing comma scales 1500 down to 1.5, and the half rounds away from zero to 2. This
    // also covers the unsigned overload.
    EXPECT_EQ(TextFormat::ToString(std::uint64_t{1500}, "#,##0,", inv), "2");
    EXPECT_EQ(TextFormat::ToString(std::int64_t{-7}, "", inv), "-7");
}

// RoundTrip has to give a text that reads back as the same double. Size alone does not choose the
// notation: 1e15 becomes 1E+15, while the larger 1234567890123456 stays in plain digits. Small
// values switch between 0.0001, which is plain, and 1.5E-05. Negative zero keeps its sign so that
// it survives the trip.
TEST(TextFormat, RoundTripTextOfDoubles) {
    struct Case {
        double value;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {0.1, "0.1"},
        {1.0 / 3.0, "0.3333333333333333"},
        {2.0 / 3.0, "0.6666666666666666"},
        {1e20, "1E+20"},
        {5e-324, "5E-324"},
        {1.5e-5, "1.5E-05"},
        {0.0001, "0.0001"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {1234567890123456.0, "1234567890123456"},
        {123456789012345678.0, "1.2345678901234568E+17"},
        {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
        {2.2250738585072014e-308, "2.2250738585072014E-308"},
        {0.0, "0"},
        {-0.0, "-0"},
        {100.0, "100"},
        {-60.0, "-60"},
        {0.30000000000000004, "0.30000000000000004"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
        {std::nan(""), "NaN"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextFormat::RoundTrip(c.value), c.expected);
        const std::optional<double> back = TextFormat::ParseDouble(TextFormat::RoundTrip(c.value));
        // Stops the test here on failure, because the lines below dereference the optional.
        ASSERT_TRUE(back.has_value()) << c.expected;
        // NaN is unequal to itself, so it needs its own check in place of the comparison below.
        if (std::isnan(c.value)) {
            EXPECT_TRUE(std::isnan(*back));
        } else {
            // 0.0 and -0.0 compare equal, so the value check alone would miss a lost sign.
            EXPECT_EQ(std::signbit(*back), std::signbit(c.value)) << c.expected;
            EXPECT_EQ(*back, c.value) << c.expected;
        }
    }
}

// Floats need their own overload: 1.0f / 3.0f is told apart from its neighbours by 0.33333334,
// while the same value widened to double would need 0.3333333432674408. The smallest denormal is
// written 1E-45, which still reads back as that denormal because no other float lies nearer.
TEST(TextFormat, RoundTripTextOfFloats) {
    struct Case {
        float value;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {0.1f, "0.1"},
        {1.0f / 3.0f, "0.33333334"},
        {1e10f, "1E+10"},
        {1e-5f, "1E-05"},
        {16777216.0f, "16777216"},
        {1234567.0f, "1234567"},
        {std::numeric_limits<float>::max(), "3.4028235E+38"},
        {std::numeric_limits<float>::denorm_min(), "1E-45"},
        {-2.5f, "-2.5"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextFormat::RoundTrip(c.value), c.expected);
        const std::optional<float> back = TextFormat::ParseFloat(TextFormat::RoundTrip(c.value));
        ASSERT_TRUE(back.has_value()) << c.expected;
        EXPECT_EQ(*back, c.value) << c.expected;
    }
}

// The empty optional marks refused text. Spaces around the number, a leading plus and a missing
// zero before the point are accepted; group separators, hexadecimal and trailing characters are
// not. Numbers out of range are not failures: 1e400 becomes infinity and 1e-400 becomes zero. The
// infinity words are a fixed choice, since -INF is read but inf is refused.
TEST(TextFormat, InvariantParse) {
    struct Case {
        const char* text;
        std::optional<double> expected;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<Case> cases = {
        {" 1.5 ", 1.5}, {"+2", 2.0},      {"-3e2", -300.0}, {".5", 0.5},        {"1E+20", 1e20},
        {"1e400", inf}, {"-1e400", -inf}, {"1e-400", 0.0},  {"0.000e999", 0.0}, {"Infinity", inf},
        {"-INF", -inf}, {"abc", {}},      {"", {}},         {"1.5x", {}},       {"1,000", {}},
        {"--1", {}},    {"1.5e", {}},     {"inf", {}},      {"0x10", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextFormat::ParseDouble(c.text), c.expected) << c.text;
    }
    // Kept out of the table because EXPECT_EQ on NaN would fail even for a right result.
    EXPECT_TRUE(std::isnan(*TextFormat::ParseDouble("NaN")));
    // 1e39 fits a double but lies above the largest float, about 3.4e38, so the float parser has
    // to overflow by its own range.
    EXPECT_EQ(TextFormat::ParseFloat("1e39"), std::numeric_limits<float>::infinity());
}

// For tests that replace the display culture, which Format reads when no culture is passed.
class TextFormatCulture : public ::testing::Test {
protected:
    // The culture is static and outlives the test, so without this reset later tests in the same
    // process would see the changed separators.
    void TearDown() override { TextFormat::SetDisplayCulture(Culture{}); }
};

TEST_F(TextFormatCulture, DisplayCultureChangesShownTextOnly) {
    EXPECT_EQ(TextFormat::Format("{0:N2}", 1234.5), "1,234.50");
    // The first text separates the thousands and the second is the decimal mark, so 1234.5 shows
    // as 1.234,50.
    TextFormat::SetDisplayCulture(Culture{".", ",", "-", "%"});
    EXPECT_EQ(TextFormat::Format("{0:N2}", 1234.5), "1.234,50");
    EXPECT_EQ(TextFormat::Format("{0:#,##0.0}", -1234.56), "-1.234,6");
    EXPECT_EQ(TextFormat::Format("{0}", 0.25), "0,25");
    // A culture passed in wins over the display culture, which is still the changed one at this
    // point.
    EXPECT_EQ(TextFormat::FormatWith(TextFormat::Invariant(), "{0:N2}", 1234.5), "1,234.50");
    // Round-trip text must ignore the display culture, or stored numbers would depend on the
    // language shown when they were written.
    EXPECT_EQ(TextFormat::RoundTrip(0.25), "0.25");
}

} // namespace

namespace {

// The short paths of "F0", "F2", "N0", "N2" against the kept general formatter, over seeded values
// (ties, the edge of the short paths, tiny, huge and non-finite values) in two cultures.
TEST(TextFormat, FixedPointShortPathsGiveTheGeneralFormatterTexts) {
    vyrtest::BigValueSamples samples(1415);
    // The group separator is two characters long and the minus sign lies outside ASCII, so a short
    // path that reserves one byte for either shows up as a mismatch.
    const Culture odd{"--", "'", "\u2212", "%"};
    int mismatches = 0;
    for (int n = 0; n < 1000000; ++n) {
        const double value = samples.Number();
        // The low three bits of n pick decimals, grouping and culture, so the eight combinations
        // get 125,000 values each. For example n = 5, binary 101, means two decimals, no grouping
        // and the odd culture.
        const int decimals = (n & 1) ? 2 : 0;
        const bool grouping = (n & 2) != 0;
        const Culture& culture = (n & 4) ? odd : TextFormat::Invariant();
        const std::string fast = TextFormat::ToFixed(value, decimals, grouping, culture);
        const std::string general = vyrtest::BigValueReference::Fixed(value, decimals, grouping, culture);
        // The counter grows only when the texts differ, thanks to the short circuit, and it keeps
        // counting after the first ten reports. That limits the output without hiding the total.
        if (fast != general && ++mismatches <= 10) {
            // The raw bits identify the sample exactly; a stream prints only six significant
            // digits of a double by default.
            ADD_FAILURE() << std::bit_cast<std::uint64_t>(value) << " (" << value << ") with " << decimals
                          << " decimals: " << fast << " against " << general;
        }
    }
    EXPECT_EQ(mismatches, 0);
    // Through the format texts too.
    EXPECT_EQ(TextFormat::ToString(1234567.125, "N2", TextFormat::Invariant()), "1,234,567.13");
    // Rounds to zero, so the minus sign has to go.
    EXPECT_EQ(TextFormat::ToString(-0.004, "F2", TextFormat::Invariant()), "0.00");
    EXPECT_EQ(TextFormat::ToString(2.5, "N0", TextFormat::Invariant()), "3");
    EXPECT_EQ(TextFormat::ToString(1.005, "F2", TextFormat::Invariant()), "1.00"); // just below the tie
    // Lies above 2^53, about 9.007e15, where a double can no longer hold every whole number; this
    // value itself is still exact.
    EXPECT_EQ(TextFormat::ToString(9.5e15, "N0", TextFormat::Invariant()), "9,500,000,000,000,000");
}

// FromUnits takes a whole count of the smallest unit, a separate sign flag and the number of
// digits after the point. So 12345 with two decimals is 123.45, and 5 is filled up with zeros to
// 0.05. The sign flag is ignored for zero.
TEST(TextFormat, UnitsWithThePointBeforeTheLastDigits) {
    const Culture& invariant = TextFormat::Invariant();
    EXPECT_EQ(TextFormat::FromUnits(12345, false, 2, false, invariant, "K"), "123.45K");
    EXPECT_EQ(TextFormat::FromUnits(5, true, 2, false, invariant), "-0.05");
    EXPECT_EQ(TextFormat::FromUnits(0, true, 2, false, invariant), "0.00");
    EXPECT_EQ(TextFormat::FromUnits(1234567, true, 0, true, invariant), "-1,234,567");
    // The largest 64-bit value has 20 digits, so with 20 decimals all of them fall behind the
    // point and a zero is put before it. Grouping is on, yet digits after the point get no
    // separators.
    EXPECT_EQ(TextFormat::FromUnits(18446744073709551615u, false, 20, true, invariant),
              "0.18446744073709551615");
    // 20 decimals is the limit, and one more is refused with an exception.
    EXPECT_THROW(TextFormat::FromUnits(1, false, 21, false, invariant), std::invalid_argument);
}

} // namespace
