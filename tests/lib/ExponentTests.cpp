/*
 * Checks the table of power-of-ten names and the texts built from it for large numbers. One path
 * takes a mantissa with an exponent and uses short symbols followed by letter suffixes; the other
 * takes an unsigned integer and cuts its digits at a group of three. Both have limits worth
 * knowing: letter suffixes cover a bounded range, and exponents beyond the table's reach become
 * infinity.
 */
#include "lib/Exponent.h"
#include "lib/ExponentExtentions.h"
#include "lib/TextFormat.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using vyr::Exponent;
using vyr::ExponentExtentions;

TEST(Exponent, TableEnds) {
    const auto& table = Exponent::Exponents();
    ASSERT_EQ(table.size(), 104u);
    // The index gives the power directly: entry i stands for 3 × i digits, so the last entry, 103,
    // stands for 309. Just the first entry has empty texts, because numbers below a thousand need
    // no name.
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(table[i].digits, static_cast<int>(3 * i));
        EXPECT_EQ(table[i].abbr.empty(), i == 0);
        EXPECT_EQ(table[i].name.empty(), i == 0);
    }
    EXPECT_EQ(table[1].abbr, "K");
    EXPECT_EQ(table[1].name, "Thousand");
    EXPECT_EQ(table[5].abbr, "Qn");
    EXPECT_EQ(table[5].name, "Quadrillion");
    EXPECT_EQ(table[63].name, "Duosexagintillio");
    EXPECT_EQ(table[101].abbr, "Cen");
    EXPECT_EQ(table[102].abbr, "Uncn");
    EXPECT_EQ(table[103].abbr, "Ducn");
    EXPECT_EQ(table[103].name, "Duocentillion");
    EXPECT_EQ(Exponent::Infinity().digits, 999);
    EXPECT_EQ(Exponent::Infinity().abbr, ".INF");
    EXPECT_EQ(Exponent::Infinity().name, "Infinity");
}

// Exponents round down to a multiple of three, so 5 gives the entry for 3 and 308 the one for 306.
// Negative values give the empty entry. From 309 on the answer is infinity, although the table has
// an entry for 309.
TEST(Exponent, GetExponentLooksUpPowersOfTen) {
    struct Case {
        std::int64_t exponent;
        const char* abbr;
    };
    const std::vector<Case> cases = {
        {-5, ""},
        {0, ""},
        {2, ""},
        {3, "K"},
        {5, "K"},
        {6, "M"},
        {306, "Uncn"},
        {308, "Uncn"},
        {309, ".INF"},
        {1000, ".INF"},
        {std::numeric_limits<std::int64_t>::max(), ".INF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Exponent::GetExponent(c.exponent).abbr, c.abbr) << c.exponent;
    }
}

TEST(Exponent, ShortTextWithLetterSuffixes) {
    struct Case {
        float value;
        int exponent;
        const char* format;
        const char* expected;
    };
    // The power left over after the suffix moves into the number: 1.5e4 is 15 thousands. Letters
    // begin at 15 with "b" and advance every three powers, so 90 is 25 steps further and gives
    // "ba". 1e17 leaves two powers, hence "100" with "b". A zero value gives empty text, and 0.5
    // has no leading zero.
    const std::vector<Case> cases = {
        {1.5f, 3, "{0}{1}", "1.5"},         {0.0f, 2, "{0}{1}", ""},         {0.5f, 0, "{0}{1}", ".5"},
        {1.5f, 4, "{0}{1}", "15K"},         {1.234f, 6, "{0}{1}", "1.234M"}, {2.0f, 9, "{0} {1}", "2 B"},
        {3.0f, 12, "{0}{1}", "3T"},         {2.0f, 15, "{0}{1}", "2b"},      {2.0f, 90, "{0}{1}", "2ba"},
        {1.0f, 17, "[{1}] {0}", "[b] 100"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Exponent::GetExponentShort(c.value, c.exponent, c.format), c.expected)
            << c.value << "e" << c.exponent;
    }
    // The second field is the decimal separator, as the expected "1,5" shows.
    const vyr::Culture comma{".", ",", "-", "%"};
    EXPECT_EQ(Exponent::GetExponentShort(1.5f, 3, "{0}{1}", &comma), "1,5");
}

// Letters are digits from a = 0 to z = 25, so 26 is 1 × 26 + 0, or "ba", and 702 is 676 + 26 + 0,
// or "bba". Zero gives no letters at all. Accepted values run from 0 to 702.
TEST(Exponent, ToBase26) {
    EXPECT_EQ(Exponent::ToBase26(0), "");
    EXPECT_EQ(Exponent::ToBase26(1), "b");
    EXPECT_EQ(Exponent::ToBase26(25), "z");
    EXPECT_EQ(Exponent::ToBase26(26), "ba");
    EXPECT_EQ(Exponent::ToBase26(30), "be");
    EXPECT_EQ(Exponent::ToBase26(675), "zz");
    EXPECT_EQ(Exponent::ToBase26(676), "baa");
    EXPECT_EQ(Exponent::ToBase26(702), "bba");
    EXPECT_THROW(Exponent::ToBase26(-1), std::out_of_range);
    EXPECT_THROW(Exponent::ToBase26(703), std::out_of_range);
}

TEST(ExponentExtentions, NamedTextsOfUnsignedIntegers) {
    struct Case {
        std::uint64_t current;
        bool abbriviate;
        bool noZeroLead;
        int floating;
        const char* expected;
    };
    // Decimals are cut, not rounded: 123456 gives 123.45, where rounding would give 123.46. With
    // noZeroLead false the same number moves up to the next name and reads 0.12 M. A count of zero
    // or less leaves no decimals, but the point stays.
    const std::vector<Case> cases = {
        {1234567, true, true, 2, "1.23 M"},
        {123456, true, true, 2, "123.45 K"},
        {1234, true, true, 2, "1.23 K"},
        {123, true, true, 2, "123"},
        {12, true, true, 2, "12"},
        {123456, true, false, 2, "0.12 M"},
        {1234567, false, true, 2, "1.23 Million"},
        {std::numeric_limits<std::uint64_t>::max(), true, true, 2, "18.44 Qt"},
        // Other decimal counts keep the power of the lead digits.
        {123456, true, true, 0, "123. K"},
        {123456789, true, true, 4, "123.4567 M"},
        {1234567, true, true, -3, "1. M"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ExponentExtentions::GetExponent(c.current, c.abbriviate, c.noZeroLead, c.floating),
                  c.expected)
            << c.current;
    }
    EXPECT_EQ(ExponentExtentions::ToStringShortName(1234567), "1.23 M");
    EXPECT_EQ(ExponentExtentions::ToStringLongName(123456), "123.45 Thousand");
    EXPECT_EQ(ExponentExtentions::ToStringAllDigits(std::numeric_limits<std::uint64_t>::max()),
              "18446744073709551615");
}

} // namespace
