/*
 * Checks BigValue, a number kept as a mantissa and a power of ten, in two halves. The first states
 * expected fields and texts by hand. The second gives random and edge values to both BigValue and
 * BigValueReference and asks for the same bits and texts and, for construction, arithmetic and
 * ordering, the same number of safety warnings. Normal form here is a mantissa from 1 to below
 * 1000 with an exponent divisible by 3, while smaller and negative values sit at exponent 0.
 */
#include "BigValueReference.h"
#include "BigValueSamples.h"
#include "lib/BigValue.h"
#include "lib/DevLog.h"
#include "lib/TextFormat.h"

#include <bit>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {

using vyr::BigValue;
using vyr::DevLog;

// Writes the two fields without normalising, which is the way to get values such as 1000 at
// exponent 0 that the constructor would turn into 1 at 3.
BigValue Raw(double mantissa, std::int64_t exponent) {
    BigValue v;
    v.SetCoreValue(mantissa);
    v.SetCoreExponent(exponent);
    return v;
}

std::string Show(const BigValue& v) {
    return std::to_string(v.CoreValue()) + "e" + std::to_string(v.CoreExponent());
}

// The exponent must match exactly, the mantissa to a relative 1e-12. For an expected 0 the
// tolerance is 0 as well, so it has to be exact. NaN needs its own check because it is not near
// anything, itself included.
void ExpectFields(const BigValue& v, double mantissa, std::int64_t exponent, const std::string& what) {
    EXPECT_EQ(v.CoreExponent(), exponent) << what << " gave " << Show(v);
    if (std::isnan(mantissa)) {
        EXPECT_TRUE(std::isnan(v.CoreValue())) << what;
    } else {
        EXPECT_NEAR(v.CoreValue(), mantissa, std::fabs(mantissa) * 1e-12) << what << " gave " << Show(v);
    }
}

// Counts the safety warnings that reach the warning hook.
class BigValueTest : public ::testing::Test {
protected:
    void SetUp() override {
        token_ = DevLog::OnLogWarning().Add([this](const engine::Object*, std::string_view message) {
            // The whole message is compared, prefix included, so other warnings do not disturb the
            // count; a change to the logged text would leave it at 0.
            if (message == "[VYR]: BigValue Safety triggered!") {
                ++warnings_;
            }
        });
    }
    // The hook holds a pointer to this fixture, and a new fixture is made for each test, so it has
    // to be removed before this one is gone.
    void TearDown() override { DevLog::OnLogWarning().Remove(token_); }

    int warnings_ = 0;
    DevLog::LogHook::Token token_ = 0;
};

TEST_F(BigValueTest, ConversionFromDoubleGivesNormalForm) {
    struct Case {
        double x;
        double mantissa;
        std::int64_t exponent;
    };
    // -5e6 stays at exponent 0 because a negative mantissa is never at or above 1000, the
    // condition for dividing. 999999 needs one division to 999.999, which is in range.
    const std::vector<Case> cases = {
        {0.0, 0.0, 0},
        {0.5, 0.5, 0},
        {1.5e-7, 1.5e-7, 0},
        {999.999, 999.999, 0},
        {1000.0, 1.0, 3},
        {1234567.0, 1.234567, 6},
        {999999.0, 999.999, 3},
        {-5e6, -5e6, 0},
        {-0.25, -0.25, 0},
        {5e300, 5.0, 300},
        {std::nan(""), std::nan(""), 0},
    };
    for (const Case& c : cases) {
        ExpectFields(BigValue(c.x), c.mantissa, c.exponent, std::to_string(c.x));
    }
    // Only 5e300 needs all 100 steps, and the hundredth step warns.
    EXPECT_EQ(warnings_, 1);
}

TEST_F(BigValueTest, RepeatedDivisionCanStopShortOfTheMantissaRange) {
    // 1e300 divided by 1000 ninety-nine times is just below 1000, so it stays there.
    const BigValue v(1e300);
    EXPECT_EQ(v.CoreExponent(), 297);
    EXPECT_NEAR(v.CoreValue(), 1000.0, 1e-9);
}

TEST_F(BigValueTest, DoublesFrom1e303StopNormalisingAtTheStepLimit) {
    // A hundred divisions by 1000 take off 300 powers of ten and leave about 1000. The value would
    // need one more step to become 1 at 303, but the limit is used up.
    const BigValue v(1e303);
    EXPECT_EQ(v.CoreExponent(), 300);
    EXPECT_NEAR(v.CoreValue(), 1000.0, 1e-9);
    EXPECT_EQ(warnings_, 1);
}

TEST_F(BigValueTest, StoredValuesNormaliseWhenAsked) {
    BigValue half = Raw(0.0, 6);
    // The setter normalises with the exponent already stored: 0.5 at 6 is below 1, so it becomes
    // 500 at 3.
    half.Value(0.5);
    ExpectFields(half, 500.0, 3, "0.5 at exponent 6");

    BigValue four = Raw(2.0, 4);
    // Reading through Value also changes the object: exponent 4 is not divisible by 3, so 2
    // becomes 20 at 3. CoreValue reads the field as it is.
    EXPECT_DOUBLE_EQ(four.Value(), 20.0);
    ExpectFields(four, 20.0, 3, "reading Value of exponent 4");

    struct Case {
        BigValue stored;
        double mantissa;
        std::int64_t exponent;
    };
    // One case for each kind of repair: too large, too small, a negative exponent, an exponent not
    // divisible by 3, and zero. 5 at -2 first becomes 50 at -3 and is then divided three times,
    // giving 0.05 at 0.
    const std::vector<Case> cases = {
        {Raw(1000.0, 0), 1.0, 3}, {Raw(0.002, 3), 2.0, 0}, {Raw(5.0, -2), 0.05, 0},
        {Raw(2.0, 4), 20.0, 3},   {Raw(0.0, 9), 0.0, 0},
    };
    for (Case c : cases) {
        const std::string what = Show(c.stored);
        c.stored.MakeSafe();
        ExpectFields(c.stored, c.mantissa, c.exponent, "MakeSafe of " + what);
    }
}

TEST_F(BigValueTest, ArithmeticAcrossExponentsAndSigns) {
    struct Case {
        const char* what;
        BigValue result;
        double mantissa;
        std::int64_t exponent;
    };
    // The cases cross exponents in both directions. In 1e9 + -5e6 the first operand is scaled to
    // 1e9 at 0, the sum is 995000000, and normalising gives 995 at 6. In 1e6 - 6e6 the difference
    // is -5 at 6, which moves down to -5000000 at 0 because it is negative. Division by zero
    // returns the dividend.
    const std::vector<Case> cases = {
        {"1e6 + 1", BigValue(1e6) + 1.0, 1.000001, 6},
        {"999 + 1", BigValue(999.0) + 1.0, 1.0, 3},
        {"1 + 999", BigValue(1.0) + 999.0, 1.0, 3},
        {"1e9 + -5e6", BigValue(1e9) + -5e6, 995.0, 6},
        {"-5e6 + 5e6", BigValue(-5e6) + 5e6, 0.0, 0},
        {"-5 + 3", BigValue(-5.0) + 3.0, -2.0, 0},
        {"2K + 500", BigValue(2000.0) + 500.0, 2.5, 3},
        {"1e6 - 6e6", BigValue(1e6) - 6e6, -5e6, 0},
        {"5 - 5e6", BigValue(5.0) - 5e6, -4999995.0, 0},
        {"1e6 - 1", BigValue(1e6) - 1.0, 999.999, 3},
        {"3K - 3K", BigValue(3000.0) - 3000.0, 0.0, 0},
        {"2K * 3K", BigValue(2000.0) * 3000.0, 6.0, 6},
        {"0.5 * 1e6", BigValue(0.5) * 1e6, 500.0, 3},
        {"-2 * 3K", BigValue(-2.0) * 3000.0, -6000.0, 0},
        {"1e150 * 1e150", BigValue(1e150) * 1e150, 1.0, 300},
        {"1000^50 * 1000^52", BigValue::Pow(1000.0, 50) * BigValue::Pow(1000.0, 52), 1.0, 306},
        {"6e6 / 2K", BigValue(6e6) / 2000.0, 3.0, 3},
        {"1 / 1e6", BigValue(1.0) / 1e6, 1e-6, 0},
        {"5e6 / 0", BigValue(5e6) / 0.0, 5.0, 6},
        {"1 / 4", BigValue(1.0) / 4.0, 0.25, 0},
        {"-9K / 3", BigValue(-9000.0) / 3.0, -3000.0, 0},
    };
    for (const Case& c : cases) {
        ExpectFields(c.result, c.mantissa, c.exponent, c.what);
    }
    // None of these gaps comes near 100 steps, so a warning here would mean that the code takes
    // steps it does not need.
    EXPECT_EQ(warnings_, 0);
}

TEST_F(BigValueTest, OperatorsLeaveOperandsAlone) {
    const BigValue a(2000.0);
    const BigValue b(3.0);
    const BigValue sum = a + b;
    ExpectFields(a, 2.0, 3, "left operand");
    ExpectFields(b, 3.0, 0, "right operand");
    ExpectFields(sum, 2.003, 3, "sum");
}

TEST_F(BigValueTest, SubtractingEqualHugeValuesHitsTheStepLimit) {
    const BigValue huge(5e300);
    const BigValue big = huge * 1000.0;
    // The mantissas multiply to 5 and the exponents add up to 303, so the product gets beyond what
    // the constructor could normalise within its steps.
    ExpectFields(big, 5.0, 303, "5e300 * 1K");
    // Building 5e300 took exactly 100 steps and warned, so the count starts again for the
    // subtraction alone.
    warnings_ = 0;

    // The difference is 0 at exponent 300, and a zero is moved down by 3 at a time: 100 steps
    // reach exponent 0, and the last of them warns.
    const BigValue a = huge - huge;
    ExpectFields(a, 0.0, 0, "5e300 - 5e300");
    EXPECT_EQ(warnings_, 1);

    warnings_ = 0;
    // The same walk from 303 stops at exponent 3, which is why this zero is shown with a suffix.
    const BigValue b = big - big;
    ExpectFields(b, 0.0, 3, "5e303 - 5e303");
    EXPECT_EQ(b.ValueString(), "0.00K");
    EXPECT_EQ(warnings_, 1);
}

TEST_F(BigValueTest, GapsBeyondTheStepLimitAlignOnlyPartly) {
    // The aligned operand moves by at most 10^100; the result keeps the exponents it reached.
    const BigValue huge(5e300);
    warnings_ = 0;
    // The 5 at 300 is scaled to 5e100 at 200, where the small 5 is lost in rounding. Normalising
    // then leaves about 5000 at 297, so the test compares the value and not the fields.
    const BigValue sum = huge + 5.0;
    EXPECT_NEAR(sum.ToDouble() / 5e300, 1.0, 1e-12);
    EXPECT_EQ(warnings_, 1);

    warnings_ = 0;
    // Here the 1 is the operand that moves: a hundred divisions make it 1e-100, far too small to
    // change a mantissa of 5.
    const BigValue difference = huge - 1.0;
    ExpectFields(difference, 5.0, 300, "5e300 - 1");
    EXPECT_EQ(warnings_, 1);

    // The larger operand is scaled up by 10^100 only and the exponent of the smaller one is kept.
    warnings_ = 0;
    // The 5 becomes 5e100 while the result stays at exponent 0, so it is -5e100 and not -5e300.
    const BigValue reversed = BigValue(1.0) - huge;
    EXPECT_NEAR(reversed.ToDouble(), -5e100, 1e88);
    EXPECT_EQ(warnings_, 1);
}

TEST_F(BigValueTest, OrderingAndEquality) {
    struct Case {
        BigValue a;
        BigValue b;
        bool less;
        bool greater;
        bool equal;
    };
    // Negative values stay at exponent 0, so they compare as smaller than any of the positive ones
    // here by exponent or by mantissa. 5e300 against 5e299 is 5 at 300 against about 500 at 297,
    // where the larger mantissa must not win.
    const std::vector<Case> cases = {
        {1.0, 2.0, true, false, false},
        {999.0, 1000.0, true, false, false},
        {1e6, 999e3, false, true, false},
        {-5e6, 1.0, true, false, false},
        {-5e6, -4e6, true, false, false},
        {-5e6, 1000.0, true, false, false},
        {0.5, 0.25, false, true, false},
        {50.0, 2000.0, true, false, false},
        {5e300, 5e299, false, true, false},
        {BigValue::Pow(1000.0, 80), BigValue::Pow(1000.0, 79) * 999.0, false, true, false},
        {1234.0, 1234.0, false, false, true},
        {0.0, -0.0, false, false, true},
        // Not in normal form: neither ordered nor equal.
        {Raw(1000.0, 0), Raw(1.0, 3), false, false, false},
    };
    for (const Case& c : cases) {
        const std::string what = Show(c.a) + " vs " + Show(c.b);
        EXPECT_EQ(c.a < c.b, c.less) << what;
        EXPECT_EQ(c.a > c.b, c.greater) << what;
        EXPECT_EQ(c.a == c.b, c.equal) << what;
        EXPECT_EQ(c.a != c.b, !c.equal) << what;
        // The last case shows that <= is "less or equal" and not "not greater": 1000 at 0 and 1 at
        // 3 are neither, so both <= and >= are false.
        EXPECT_EQ(c.a <= c.b, c.less || c.equal) << what;
        EXPECT_EQ(c.a >= c.b, c.greater || c.equal) << what;
        // CompareTo has no result for an unordered pair, and the last case gets 1. Sorting values
        // that are not in normal form can therefore go wrong.
        EXPECT_EQ(c.a.CompareTo(c.b), c.less ? -1 : (c.equal ? 0 : 1)) << what;
    }
    BigValue a = Raw(1000.0, 0);
    BigValue b = Raw(1.0, 3);
    // Once both are normalised they have the same fields, and equality holds.
    a.MakeSafe();
    b.MakeSafe();
    EXPECT_EQ(a, b);
}

TEST_F(BigValueTest, MinMaxAndHash) {
    ExpectFields(BigValue::Min(5.0, 3e3), 5.0, 0, "Min");
    ExpectFields(BigValue::Max(5.0, 3e3), 3.0, 3, "Max");
    ExpectFields(BigValue::Min(-1.0, -1.0), -1.0, 0, "Min of equals");
    EXPECT_EQ(BigValue(1234.0).GetHashCode(), BigValue(1234.0).GetHashCode());
    // 0.0 and -0.0 compare equal, so they must share a hash even though their bits differ.
    EXPECT_EQ(BigValue(0.0).GetHashCode(), BigValue(-0.0).GetHashCode());
    EXPECT_NE(BigValue(1234.0).GetHashCode(), BigValue(1235.0).GetHashCode());
    // The same mantissa at another exponent must change the hash, so both fields have to take part
    // in it.
    EXPECT_NE(Raw(1.0, 3).GetHashCode(), Raw(1.0, 6).GetHashCode());
    const BigValue max = BigValue::MaxValue();
    // The largest value has its size in the exponent alone; its mantissa is just 1.
    EXPECT_EQ(max.CoreValue(), 1.0);
    EXPECT_EQ(max.CoreExponent(), std::numeric_limits<std::int64_t>::max());
}

TEST_F(BigValueTest, PowAndLerp) {
    ExpectFields(BigValue::Pow(2.0, 10), 1.024, 3, "2^10");
    ExpectFields(BigValue::Pow(2.0, -1), 0.5, 0, "2^-1");
    ExpectFields(BigValue::Pow(1e6, 0), 1.0, 0, "1e6^0");
    ExpectFields(BigValue::Pow(10.0, 9), 1.0, 9, "10^9");
    ExpectFields(BigValue::Pow(1e3, 100), 1.0, 300, "1000^100");
    ExpectFields(BigValue::Pow(-3.0, 3), -27.0, 0, "-3^3");
    // Power 1 skips the normalising, so 1000 stays at exponent 0 and does not become 1 at 3.
    ExpectFields(BigValue::Pow(Raw(1000.0, 0), 1), 1000.0, 0, "power 1 returns its base unchanged");

    ExpectFields(BigValue::Lerp(0.0, 100.0, 0.25f), 25.0, 0, "Lerp 0.25");
    ExpectFields(BigValue::Lerp(1e6, 2e6, 0.5f), 1.5, 6, "Lerp 0.5");
    // Outside 0 to 1 the nearer end is returned as stored. The unnormalised 1000 in the next case
    // shows that no arithmetic touched it.
    ExpectFields(BigValue::Lerp(Raw(7.0, 0), 100.0, -1.0f), 7.0, 0, "Lerp below 0");
    ExpectFields(BigValue::Lerp(7.0, Raw(1000.0, 0), 2.0f), 1000.0, 0, "Lerp above 1");
}

TEST_F(BigValueTest, Conversions) {
    EXPECT_DOUBLE_EQ(BigValue(1.5e6).ToDouble(), 1.5e6);
    EXPECT_DOUBLE_EQ(Raw(-2.5, 0).ToDouble(), -2.5);
    // 10 to the 400th is infinite as a double. With a mantissa of 0 the product would be NaN, so
    // the zero has to be caught before the power is used.
    EXPECT_EQ(Raw(1.0, 400).ToDouble(), std::numeric_limits<double>::infinity());
    EXPECT_EQ(Raw(0.0, 400).ToDouble(), 0.0);
    EXPECT_FLOAT_EQ(BigValue(1000.0).ToFloat(), 1000.0f);
    EXPECT_EQ(Raw(1.0, 40).ToFloat(), std::numeric_limits<float>::infinity());
    EXPECT_EQ(Raw(0.0, 400).ToFloat(), 0.0f);

    struct IntCase {
        BigValue v;
        std::int32_t asInt;
        std::int64_t asLong;
    };
    // Fractions are cut towards zero, values outside the integer range stop at its nearest end,
    // and NaN gives 0. 3e9 is too large for 32 bits but fits in 64, so only ToInt is limited
    // there.
    const std::vector<IntCase> cases = {
        {2.9, 2, 2},
        {-2.9, -2, -2},
        {3e9, std::numeric_limits<std::int32_t>::max(), 3000000000LL},
        {-3e9, std::numeric_limits<std::int32_t>::min(), -3000000000LL},
        {2.5e10, std::numeric_limits<std::int32_t>::max(), 25000000000LL},
        {1e19, std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int64_t>::max()},
        {std::nan(""), 0, 0},
    };
    for (const IntCase& c : cases) {
        EXPECT_EQ(c.v.ToInt(), c.asInt) << Show(c.v);
        EXPECT_EQ(c.v.ToLong(), c.asLong) << Show(c.v);
    }
}

TEST_F(BigValueTest, CeiledAndFloored) {
    ExpectFields(BigValue(2.1).Ceiled(), 3.0, 0, "Ceiled 2.1");
    ExpectFields(BigValue(2.1).Floored(), 2.0, 0, "Floored 2.1");
    // Rounding down goes away from zero for negative values, unlike the cut in ToInt, which would
    // give -2.
    ExpectFields(BigValue(-2.1).Floored(), -3.0, 0, "Floored -2.1");
    ExpectFields(BigValue(2500.0).Ceiled(), 2.5, 3, "Ceiled 2.5K");
    // Single precision first, and no 32-bit wrap-around beyond its range.
    ExpectFields(BigValue(-5e12).Ceiled(), static_cast<double>(-5e12f), 0, "Ceiled beyond 32 bits");
    BigValue v(7.2);
    v.Ceil();
    ExpectFields(v, 8.0, 0, "Ceil");
    v = 7.8;
    v.Floor();
    ExpectFields(v, 7.0, 0, "Floor");
}

TEST_F(BigValueTest, ValueStringAroundEveryBoundary) {
    struct Case {
        BigValue v;
        const char* text;
        const char* decimal;
    };
    // Built as a power because the double 1e306 would hit the step limit in the constructor and
    // keep a mantissa above 1000.
    const BigValue e306 = BigValue::Pow(1000.0, 102);
    // Without a suffix the text is rounded, halves away from zero: 0.5 gives "1", and 999.5 gives
    // "1,000" because the format was chosen before rounding. With a suffix it is cut to two
    // decimals, so 999999 shows 999.99K. The decimal text has two places below 100, which includes
    // negative values of any size. At exponent -3 both texts show the mantissa alone.
    const std::vector<Case> cases = {
        {0.0, "0", "0.00"},
        {0.5, "1", "0.50"},
        {12.5, "13", "12.50"},
        {99.999, "100", "100.00"},
        {100.0, "100", "100"},
        {999.4, "999", "999"},
        {999.5, "1,000", "1,000"},
        {999.999, "1,000", "1,000"},
        {1000.0, "1.00K", "1.00K"},
        {1150.0, "1.14K", "1.14K"},
        {12345.0, "12.34K", "12.34K"},
        {999999.0, "999.99K", "999.99K"},
        {1e6, "1.00M", "1.00M"},
        {1234567.0, "1.23M", "1.23M"},
        {1e9, "1.00B", "1.00B"},
        {-0.4, "0", "-0.40"},
        {-1500.0, "-1,500", "-1500.00"},
        {-5e6, "-5,000,000", "-5000000.00"},
        {e306, "1.00Uncn", "1.00Uncn"},
        {e306 * 100.0, "100.00Uncn", "100.00Uncn"},
        {e306 * 5000.0, "5.00.INF", "5.00.INF"},
        {BigValue::MaxValue(), "1.00.INF", "1.00.INF"},
        {std::nan(""), "NaN", "NaN"},
        {Raw(2.0, -3), "2", "2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.v.ValueString(), c.text) << Show(c.v);
        EXPECT_EQ(c.v.ValueStringDecimal(), c.decimal) << Show(c.v);
    }
    EXPECT_EQ(vyr::TextFormat::Format("{0} gold", BigValue(1150.0)), "1.14K gold");
}

TEST_F(BigValueTest, VisitorNamesTheTwoStoredFields) {
    // Stands in for both a writer and a reader: it records the name and value it is given and then
    // puts a new value in the field, so one Visit call tests both directions.
    struct Collect {
        std::vector<std::string> names;
        double mantissa = 0;
        std::int64_t exponent = 0;
        void operator()(const char* name, double& v) {
            names.emplace_back(name);
            mantissa = v;
            v = 2.0;
        }
        void operator()(const char* name, std::int64_t& v) {
            names.emplace_back(name);
            exponent = v;
            v = 4;
        }
    };
    BigValue v(1500.0);
    Collect collect;
    v.Visit(collect);
    // The names and their order are what the stored record uses, so changing either would change
    // the saved form.
    EXPECT_EQ(collect.names, (std::vector<std::string>{"coreValue", "coreExponent"}));
    EXPECT_DOUBLE_EQ(collect.mantissa, 1.5);
    EXPECT_EQ(collect.exponent, 3);
    // Read back as stored, without normalising.
    EXPECT_EQ(v.CoreValue(), 2.0);
    EXPECT_EQ(v.CoreExponent(), 4);
}

} // namespace

namespace {

// ---- the fast code against the kept step-by-step reference ----

using vyrtest::BigValueReference;

// Samples for each comparison loop; the text tests use half as many because formatting is slower
// and each sample gives two texts.
constexpr int kSamples = 1000000;

BigValueReference::Value Fields(const BigValue& v) {
    return {v.CoreValue(), v.CoreExponent()};
}

// Shows the mantissa as its bit pattern, because std::to_string on a double prints six decimals
// and would hide a difference in the last bit.
std::string Bits(const BigValueReference::Value& v) {
    return std::to_string(std::bit_cast<std::uint64_t>(v.mantissa)) + "e" + std::to_string(v.exponent);
}

// Every bit, except that a sum of two NaNs keeps either one's sign: which operand the compiler leaves
// in place is not fixed for an addition.
bool SameBits(const BigValue& fast, const BigValueReference::Value& reference) {
    const bool sameMantissa =
        std::bit_cast<std::uint64_t>(fast.CoreValue()) == std::bit_cast<std::uint64_t>(reference.mantissa) ||
        (std::isnan(fast.CoreValue()) && std::isnan(reference.mantissa));
    return sameMantissa && fast.CoreExponent() == reference.exponent;
}

// Adds seeded samples and a mismatch count to the warning fixture. The fixture is made anew for
// each test, so a test sees the same samples whether it runs alone or with the others.
class BigValueDifferentialTest : public BigValueTest {
protected:
    // Braces evaluate from left to right, so the mantissa is drawn before the exponent and the
    // sequence is the same with every compiler.
    BigValueReference::Value Next() { return {samples_.Mantissa(), samples_.Exponent()}; }

    // Records a mismatch; the first few are shown with the operands' bits.
    void Mismatch(const std::string& what) {
        // Each mismatch is counted, but only ten are printed, since a systematic error could
        // otherwise fill the log with a million lines.
        if (++mismatches_ <= 10) {
            ADD_FAILURE() << what;
        }
    }

    // Runs both versions on the same raw operands. In a third of the pairs the second exponent is
    // moved to within 130 of the first, so that aligning often runs through nearly all its steps
    // or just past the limit.
    template <class Fast, class Reference>
    void ComparePairs(const char* name, Fast fast, Reference reference) {
        for (int n = 0; n < kSamples; ++n) {
            const BigValueReference::Value a = Next();
            BigValueReference::Value b = Next();
            if (n % 3 == 0) {
                b.exponent = samples_.Near(a.exponent);
            }
            // Both counters keep growing, and the reference's lasts across tests, so the two sides
            // are compared by what this one operation added.
            const int warningsBefore = warnings_;
            const int referenceBefore = BigValueReference::warnings;
            const BigValue result = fast(Raw(a.mantissa, a.exponent), Raw(b.mantissa, b.exponent));
            const BigValueReference::Value expected = reference(a, b);
            if (!SameBits(result, expected) ||
                warnings_ - warningsBefore != BigValueReference::warnings - referenceBefore) {
                Mismatch(std::string(name) + " of " + Bits(a) + " and " + Bits(b) + ": " +
                         Bits(Fields(result)) + " against " + Bits(expected));
            }
        }
        // The count is not cleared, so a second comparison in the same test also fails here for
        // mismatches found by the first.
        EXPECT_EQ(mismatches_, 0);
    }

    // Both sides read the display culture at the time of the call, so setting another culture
    // first tests its separators with the same loop.
    void CompareTexts(int count) {
        for (int n = 0; n < count; ++n) {
            const BigValueReference::Value v = Next();
            const BigValue value = Raw(v.mantissa, v.exponent);
            const std::string text = value.ValueString();
            if (text != BigValueReference::ValueString(v)) {
                Mismatch("ValueString of " + Bits(v) + ": " + text + " against " +
                         BigValueReference::ValueString(v));
            }
            const std::string decimal = value.ValueStringDecimal();
            if (decimal != BigValueReference::ValueStringDecimal(v)) {
                Mismatch("ValueStringDecimal of " + Bits(v) + ": " + decimal + " against " +
                         BigValueReference::ValueStringDecimal(v));
            }
        }
        EXPECT_EQ(mismatches_, 0);
    }

    vyrtest::BigValueSamples samples_{1414};
    int mismatches_ = 0;
};

TEST_F(BigValueDifferentialTest, AdditionIsTheReferenceToTheBit) {
    ComparePairs(
        "sum", [](BigValue a, const BigValue& b) { return a + b; },
        [](const BigValueReference::Value& a, const BigValueReference::Value& b) {
            return BigValueReference::Add(a, b);
        });
    // In place, also with itself.
    BigValue self = Raw(7.5, 300);
    // The argument is the object being changed, so the code must not read a field of it after
    // overwriting that field. Two times 7.5 at 300 has to give 15 at 300.
    self.AddValue(self);
    EXPECT_TRUE(SameBits(self, BigValueReference::Add({7.5, 300}, {7.5, 300})));
}

TEST_F(BigValueDifferentialTest, SubtractionIsTheReferenceToTheBit) {
    ComparePairs(
        "difference", [](BigValue a, const BigValue& b) { return a - b; },
        [](const BigValueReference::Value& a, const BigValueReference::Value& b) {
            return BigValueReference::Subtract(a, b);
        });
}

// Doubles on the edges of the construction's short path and of the conversions, each also negated.
std::vector<double> EdgeDoubles() {
    using limits = std::numeric_limits<double>;
    // The neighbours of 1000 and of the largest float test a limit from both sides, where < and <=
    // differ. A quarter of the smallest float is a valid double that becomes zero in single
    // precision.
    const double cases[] = {
        0.0,
        1.0,
        0.5,
        999.0,
        std::nextafter(1000.0, 0.0),
        1000.0,
        std::nextafter(1000.0, 2000.0),
        9999.5,
        1e15,
        1e300,
        5e300,
        1e303,
        limits::max(),
        limits::min(),
        limits::denorm_min(),
        static_cast<double>(std::numeric_limits<float>::max()),
        std::nextafter(static_cast<double>(std::numeric_limits<float>::max()), limits::max()),
        static_cast<double>(std::numeric_limits<float>::denorm_min()) / 4.0,
        limits::infinity(),
        limits::quiet_NaN(),
        limits::signaling_NaN()};
    std::vector<double> values;
    for (const double c : cases) {
        values.push_back(c);
        // Negating also gives -0.0 and NaNs with the other sign, which show up in the bits and not
        // in an ordinary comparison.
        values.push_back(-c);
    }
    return values;
}

// With == a -0.0 would pass for 0.0 and a NaN would differ from itself. NaN signs count here,
// unlike in SameBits, because no two NaNs are added in these tests.
bool SameDouble(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

TEST_F(BigValueDifferentialTest, ConstructionIsTheReferenceToTheBit) {
    std::vector<double> values = EdgeDoubles();
    for (int n = 0; n < kSamples; ++n) {
        const double m = samples_.Mantissa();
        // A third of the drawn mantissas are negative. Flipping every second one makes it about
        // half, as two thirds of the flipped ones are then negative.
        values.push_back(n % 2 == 0 ? m : -m);
    }
    for (const double x : values) {
        const int warningsBefore = warnings_;
        const int referenceBefore = BigValueReference::warnings;
        const BigValue fast(x);
        const BigValueReference::Value expected = BigValueReference::FromDouble(x);
        if (!SameDouble(fast.CoreValue(), expected.mantissa) || fast.CoreExponent() != expected.exponent ||
            warnings_ - warningsBefore != BigValueReference::warnings - referenceBefore) {
            Mismatch("BigValue(" + std::to_string(std::bit_cast<std::uint64_t>(x)) +
                     "): " + Bits(Fields(fast)) + " against " + Bits(expected));
        }
    }
    EXPECT_EQ(mismatches_, 0);
}

TEST_F(BigValueDifferentialTest, MakingSafeIsTheReferenceToTheBit) {
    std::vector<BigValueReference::Value> values;
    for (const double x : EdgeDoubles()) {
        // 1, 2 and 301 first need the exponent made divisible by 3, and the negative ones have to
        // be raised to 0. From 300 a zero mantissa takes all 100 steps.
        for (const std::int64_t exponent : {0, 1, 2, 3, -1, -3, 300, 301}) {
            values.push_back({x, exponent});
        }
    }
    for (int n = 0; n < kSamples; ++n) {
        values.push_back(Next());
    }
    for (const BigValueReference::Value& v : values) {
        const int warningsBefore = warnings_;
        const int referenceBefore = BigValueReference::warnings;
        BigValue value = Raw(v.mantissa, v.exponent);
        value.MakeSafe();
        const BigValueReference::Value expected = BigValueReference::MakeSafe(v);
        if (!SameBits(value, expected) ||
            warnings_ - warningsBefore != BigValueReference::warnings - referenceBefore) {
            Mismatch("MakeSafe of " + Bits(v) + ": " + Bits(Fields(value)) + " against " + Bits(expected));
        }
    }
    EXPECT_EQ(mismatches_, 0);
}

TEST_F(BigValueDifferentialTest, ProductsAndQuotientsAreTheReferenceToTheBit) {
    ComparePairs(
        "product", [](BigValue a, const BigValue& b) { return a * b; },
        [](const BigValueReference::Value& a, const BigValueReference::Value& b) {
            return BigValueReference::Multiply(a, b);
        });
    // Goes on with the same generator, so the quotients get other operands than the products. Zero
    // divisors come up among them and have to leave the dividend to be normalised.
    ComparePairs(
        "quotient", [](BigValue a, const BigValue& b) { return a / b; },
        [](const BigValueReference::Value& a, const BigValueReference::Value& b) {
            return BigValueReference::Divide(a, b);
        });
}

TEST_F(BigValueDifferentialTest, OrderingIsTheReference) {
    for (int n = 0; n < kSamples; ++n) {
        const BigValueReference::Value a = Next();
        BigValueReference::Value b = Next();
        if (n % 3 == 0) {
            b.exponent = samples_.Near(a.exponent);
        } else if (n % 3 == 1) {
            // Independent exponents are seldom the same, so a third of the pairs is given equal
            // ones to reach the path that compares mantissas directly.
            b.exponent = a.exponent;
        }
        const BigValue x = Raw(a.mantissa, a.exponent);
        const BigValue y = Raw(b.mantissa, b.exponent);
        // Uses == on the doubles and not their bits: 0.0 and -0.0 count as equal, and a NaN equals
        // nothing.
        const bool equal = a.exponent == b.exponent && a.mantissa == b.mantissa;
        const int warningsBefore = warnings_;
        const int referenceBefore = BigValueReference::warnings;
        const bool greater = x > y;
        const bool less = x < y;
        const bool atLeast = x >= y;
        const bool atMost = x <= y;
        const bool same = x == y;
        // Greater runs four times, once for each of the operators >, <, >= and <=, so that its
        // warnings add up to theirs. Reusing the first two results would halve the reference's
        // count. In the last two it stands before the ||, so equal operands cannot skip it.
        const bool referenceGreater = BigValueReference::Greater(a, b);
        const bool referenceLess = BigValueReference::Greater(b, a);
        const bool referenceAtLeast = BigValueReference::Greater(a, b) || equal;
        const bool referenceAtMost = BigValueReference::Greater(b, a) || equal;
        if (greater != referenceGreater || less != referenceLess || atLeast != referenceAtLeast ||
            atMost != referenceAtMost || same != equal ||
            warnings_ - warningsBefore != BigValueReference::warnings - referenceBefore) {
            Mismatch("order of " + Bits(a) + " and " + Bits(b));
        }
    }
    EXPECT_EQ(mismatches_, 0);
}

TEST_F(BigValueDifferentialTest, ConversionsAreTheReferenceToTheBit) {
    std::vector<BigValueReference::Value> values;
    for (const double x : EdgeDoubles()) {
        // 38 and 39 lie on either side of the largest power of ten that a float can hold, and 400
        // is beyond a double, so the power itself becomes infinite.
        for (const std::int64_t exponent : {0, 3, -3, 30, 38, 39, 300, 400}) {
            values.push_back({x, exponent});
        }
    }
    for (int n = 0; n < kSamples; ++n) {
        BigValueReference::Value v = Next();
        if (n % 2 == 0) {
            // At exponent 0 the power is 1, so half of the samples test the conversion of the
            // mantissa alone; at other exponents many results would just be zero or infinite.
            v.exponent = 0;
        }
        values.push_back(v);
    }
    for (const BigValueReference::Value& v : values) {
        const BigValue value = Raw(v.mantissa, v.exponent);
        const float single = value.ToFloat();
        const float referenceSingle = BigValueReference::ToFloat(v);
        if (!SameDouble(value.ToDouble(), BigValueReference::ToDouble(v)) ||
            std::bit_cast<std::uint32_t>(single) != std::bit_cast<std::uint32_t>(referenceSingle)) {
            Mismatch("conversions of " + Bits(v));
        }
    }
    EXPECT_EQ(mismatches_, 0);
}

// A hit on a creep: life and hit in normal form, at one exponent or the hit far below the life.
TEST_F(BigValueDifferentialTest, HitsOnNormalisedLivesAreTheReferenceToTheBit) {
    for (int n = 0; n < kSamples; ++n) {
        const BigValue life(samples_.Mantissa());
        const BigValue hit(samples_.Mantissa());
        BigValue lower = life;
        // Even rounds put the life at the hit's own exponent. Odd ones put it 3 to 117 above, and
        // from 105 on the alignment hits the step limit.
        lower.SetCoreExponent(hit.CoreExponent() + (n % 2 == 0 ? 0 : 3 * static_cast<std::int64_t>(n % 40)));
        for (const BigValue& from : {life, lower}) {
            const int warningsBefore = warnings_;
            const int referenceBefore = BigValueReference::warnings;
            const BigValue result = from - hit;
            const BigValueReference::Value expected = BigValueReference::Subtract(Fields(from), Fields(hit));
            if (!SameBits(result, expected) ||
                warnings_ - warningsBefore != BigValueReference::warnings - referenceBefore) {
                Mismatch("difference of " + Bits(Fields(from)) + " and " + Bits(Fields(hit)) + ": " +
                         Bits(Fields(result)) + " against " + Bits(expected));
            }
        }
    }
    EXPECT_EQ(mismatches_, 0);
}

TEST_F(BigValueDifferentialTest, DisplayTextsAreTheReferenceTexts) {
    CompareTexts(kSamples / 2);
}

TEST_F(BigValueDifferentialTest, DisplayTextsAreTheReferenceTextsInAnotherCulture) {
    // The display culture is shared by the whole program, so it is kept here and put back at the
    // end; otherwise later tests would get these separators.
    const vyr::Culture culture = vyr::TextFormat::Display();
    // The no-break space and this minus sign take several bytes in UTF-8, so code that reserves or
    // writes one character for a separator would fail here.
    vyr::TextFormat::SetDisplayCulture({"\u00A0", ",", "\u2212", "%"});
    // Another seed gives this test other values than the one before, not the same ones with new
    // separators.
    samples_ = vyrtest::BigValueSamples(1416);
    CompareTexts(kSamples / 2);
    vyr::TextFormat::SetDisplayCulture(culture);
}

TEST_F(BigValueDifferentialTest, TextBoundariesAreTheReferenceTexts) {
    // Values close to where the text changes form: 999.5 rounds up to 1,000 while the double just
    // below 999.5 stays at 999, and exponent 306 still has a name while 309 does not.
    const BigValueReference::Value cases[] = {{999.5, 0},  {999.4999999999999, 0},
                                              {1000.0, 0}, {1150.0, 0},
                                              {1.15, 3},   {999.999, 3},
                                              {1.0, 306},  {999.99, 306},
                                              {1.0, 309},  {5.0, 309},
                                              {1.0, 312},  {-1.5, 0},
                                              {-0.4, 0},   {-0.0, 0},
                                              {-0.001, 3}, {0.5, 0},
                                              {2.5, 0},    {-2.5, 0},
                                              {1e300, 3},  {9e15, 0},
                                              {9.1e15, 0}, {7e13, 3},
                                              {7.1e13, 3}};
    for (const auto& v : cases) {
        const BigValue value = Raw(v.mantissa, v.exponent);
        EXPECT_EQ(value.ValueString(), BigValueReference::ValueString(v)) << Bits(v);
        EXPECT_EQ(value.ValueStringDecimal(), BigValueReference::ValueStringDecimal(v)) << Bits(v);
    }
    // Fixed texts as well, because the comparison above would also pass if both sides made the
    // same mistake.
    EXPECT_EQ(BigValue(999.5).ValueString(), "1,000");
    EXPECT_EQ(BigValue(1150.0).ValueString(), "1.14K"); // 1.15 x 100 is just below 115
    EXPECT_EQ(Raw(5.0, 309).ValueString(), "5.00.INF");
}

} // namespace
