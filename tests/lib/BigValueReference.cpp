/*
 * Computes BigValue results in small steps of ten or a thousand, so that faster code can be
 * compared with them bit by bit. An operation aligns or combines the two mantissas and then passes
 * through Normalise. The loops share one step counter that stops them after 100 steps, and where
 * it is reset matters, because the point at which a loop stops is part of the result. The texts
 * come from a separate formatter that turns a double into decimal digits and lays them out for a
 * culture.
 */
#include "BigValueReference.h"

#include "lib/Exponent.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace vyrtest {

int BigValueReference::warnings = 0;

namespace {

using Value = BigValueReference::Value;

// Steps since the last ResetSafety, shared by the loops below; a loop that does not reset it goes
// on from what the loop before left.
int safety = 0;
constexpr int kSafetyLimit = 100;

void ResetSafety() {
    safety = 0;
}

bool SafetyReached() {
    return safety >= kSafetyLimit;
}

// The step that reaches the limit is the one that warns: 99 steps are silent, the hundredth adds a
// warning.
void CountStep() {
    ++safety;
    if (safety >= kSafetyLimit) {
        ++BigValueReference::warnings;
    }
}

// Goes through unsigned because signed overflow is undefined; here the largest exponent plus 1
// wraps to the smallest.
std::int64_t WrapAdd(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}

std::int64_t WrapSubtract(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b));
}

// Brings the mantissa to at least 1 and below 1000, with an exponent divisible by 3: 1234567 at 0
// takes two divisions to 1.234567 at 6. The four loops draw on the same 100 steps, so a long first
// loop leaves fewer for the rest.
void Normalise(Value& v, double mantissa) {
    v.mantissa = mantissa;
    ResetSafety();
    while (v.mantissa >= 1000.0) {
        if (SafetyReached()) {
            return;
        }
        v.mantissa /= 1000.0;
        v.exponent = WrapAdd(v.exponent, 3);
        CountStep();
    }
    // Negative mantissas and zero are also below 1, so they run down to exponent 0: -5 at 6
    // becomes -5000000 at 0. A zero at 303 runs out of steps at exponent 3.
    while (v.mantissa < 1.0) {
        if (v.exponent < 3 || SafetyReached()) {
            break;
        }
        v.mantissa *= 1000.0;
        v.exponent = WrapSubtract(v.exponent, 3);
        CountStep();
    }
    // The remainder of a negative exponent is negative, so this loop moves down too: 5 at -2
    // becomes 50 at -3, and the last loop then divides it to 0.05 at 0.
    while (v.exponent % 3 != 0) {
        if (SafetyReached()) {
            break;
        }
        v.mantissa *= 10.0;
        v.exponent = WrapSubtract(v.exponent, 1);
        CountStep();
    }
    while (v.exponent < 0) {
        if (SafetyReached()) {
            return;
        }
        v.mantissa /= 10.0;
        v.exponent = WrapAdd(v.exponent, 1);
        CountStep();
    }
}

// Takes at most two steps, as one of three neighbouring exponents is divisible by 3, so it needs
// no limit check: 2 at 4 becomes 20 at 3.
void Regenerate(Value& v) {
    ResetSafety();
    while (v.exponent % 3 != 0) {
        v.mantissa *= 10.0;
        v.exponent = WrapSubtract(v.exponent, 1);
        CountStep();
    }
}

// ---- the general fixed-point formatter ----

struct DecimalNumber {
    bool negative = false;
    std::string digits;
    // Position of the decimal point counted from the first digit: digits "5" with scale -2 stand
    // for 0.005.
    int scale = 0;

    bool IsZero() const { return digits.empty(); }
};

void TrimZeros(DecimalNumber& number) {
    const std::size_t first = number.digits.find_first_not_of('0');
    if (first == std::string::npos) {
        number.digits.clear();
        number.scale = 0;
        return;
    }
    number.digits.erase(0, first);
    number.scale -= static_cast<int>(first);
    number.digits.erase(number.digits.find_last_not_of('0') + 1);
}

// A tie is a value that becomes whole at the last doubling but not before: 0.125 with two decimals
// gives 0.5 at four times and 1 at eight times.
bool IsExactTie(double value, int decimals) {
    const double a = std::fabs(value);
    const double wider = std::ldexp(a, decimals + 1);
    const double narrower = std::ldexp(a, decimals);
    return std::isfinite(wider) && std::trunc(wider) == wider && std::trunc(narrower) != narrower;
}

DecimalNumber FixedDigits(double value, int decimals) {
    DecimalNumber number;
    number.negative = std::signbit(value);
    double magnitude = std::fabs(value);
    if (IsExactTie(magnitude, decimals)) {
        // to_chars rounds an exact tie to the even digit. One step upwards breaks the tie, so 2.5
        // gives 3 and not 2.
        magnitude = std::nextafter(magnitude, std::numeric_limits<double>::infinity());
    }
    std::string buffer(330 + static_cast<std::size_t>(decimals), '\0');
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                      std::chars_format::fixed, decimals);
    const std::string_view text(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
    const std::size_t point = text.find('.');
    number.scale = static_cast<int>(point == std::string_view::npos ? text.size() : point);
    for (const char c : text) {
        if (c != '.') {
            number.digits.push_back(c);
        }
    }
    TrimZeros(number);
    return number;
}

char DigitAt(const DecimalNumber& number, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= number.digits.size()) {
        return '0';
    }
    return number.digits[static_cast<std::size_t>(index)];
}

void AppendGrouped(std::string& out, std::string_view integerDigits, const vyr::Culture& culture) {
    const std::size_t count = integerDigits.size();
    for (std::size_t i = 0; i < count; ++i) {
        out.push_back(integerDigits[i]);
        const std::size_t remaining = count - i - 1;
        if (remaining > 0 && remaining % 3 == 0) {
            out += culture.groupSeparator;
        }
    }
}

std::string RenderFixed(const DecimalNumber& number, int decimals, bool grouping,
                        const vyr::Culture& culture) {
    std::string integerDigits;
    if (number.scale <= 0) {
        integerDigits = "0";
    } else {
        for (int i = 0; i < number.scale; ++i) {
            integerDigits.push_back(DigitAt(number, i));
        }
    }
    std::string out;
    // A value that rounds to zero loses its sign: -0.4 without decimals is "0".
    if (number.negative && !number.IsZero()) {
        out += culture.negativeSign;
    }
    if (grouping) {
        AppendGrouped(out, integerDigits, culture);
    } else {
        out += integerDigits;
    }
    if (decimals > 0) {
        out += culture.decimalSeparator;
        for (int i = 0; i < decimals; ++i) {
            out.push_back(DigitAt(number, number.scale + i));
        }
    }
    return out;
}

} // namespace

BigValueReference::Value BigValueReference::Add(Value a, const Value& v) {
    double sum = 0.0;
    if (a.exponent == v.exponent) {
        sum = a.mantissa + v.mantissa;
    } else {
        // The operand with the larger exponent is scaled down to the smaller one. If the gap is
        // more than 100, the loop stops early and the sum keeps the exponent reached there.
        Value high = a.exponent > v.exponent ? a : v;
        const Value low = a.exponent > v.exponent ? v : a;
        ResetSafety();
        do {
            high.exponent = WrapSubtract(high.exponent, 1);
            high.mantissa *= 10.0;
            CountStep();
        } while (high.exponent > low.exponent && !SafetyReached());
        sum = low.mantissa + high.mantissa;
        a.exponent = high.exponent;
    }
    Normalise(a, sum);
    while (a.exponent % 3 != 0 && !SafetyReached()) {
        a.mantissa *= 10.0;
        a.exponent = WrapSubtract(a.exponent, 1);
        CountStep();
    }
    return a;
}

// Unlike Add, this moves only v and keeps the exponent of a, even if the loop stops short: 1 minus
// 5 at 300 gives -5e100.
BigValueReference::Value BigValueReference::Subtract(Value a, const Value& v) {
    Value aligned = v;
    if (a.exponent != aligned.exponent) {
        ResetSafety();
        while (aligned.exponent < a.exponent && !SafetyReached()) {
            aligned.mantissa /= 10.0;
            aligned.exponent = WrapAdd(aligned.exponent, 1);
            CountStep();
        }
        while (aligned.exponent > a.exponent && !SafetyReached()) {
            aligned.mantissa *= 10.0;
            aligned.exponent = WrapSubtract(aligned.exponent, 1);
            CountStep();
        }
    }
    a.mantissa -= aligned.mantissa;
    Regenerate(a);
    Normalise(a, a.mantissa);
    return a;
}

BigValueReference::Value BigValueReference::FromDouble(double x) {
    Value v;
    Normalise(v, x);
    return v;
}

BigValueReference::Value BigValueReference::MakeSafe(Value v) {
    Regenerate(v);
    Normalise(v, v.mantissa);
    return v;
}

namespace {

// A double outside the float range must not reach the cast, where the result is undefined. NaN
// fails both comparisons and is cast.
float ToSingle(double v) {
    if (v > static_cast<double>(std::numeric_limits<float>::max())) {
        return std::numeric_limits<float>::infinity();
    }
    if (v < static_cast<double>(std::numeric_limits<float>::lowest())) {
        return -std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(v);
}

} // namespace

BigValueReference::Value BigValueReference::Multiply(Value a, const Value& b) {
    a.exponent = WrapAdd(a.exponent, b.exponent);
    a.mantissa *= b.mantissa;
    return MakeSafe(a);
}

BigValueReference::Value BigValueReference::Divide(Value a, const Value& b) {
    if (b.mantissa != 0.0) {
        a.exponent = WrapSubtract(a.exponent, b.exponent);
        a.mantissa /= b.mantissa;
    }
    return MakeSafe(a);
}

bool BigValueReference::Greater(const Value& a, const Value& b) {
    if (a.exponent == b.exponent) {
        return a.mantissa > b.mantissa;
    }
    // Scaling both copies below 10 makes their exponents comparable: 999 becomes 9.99 at 2, which
    // is less than 1 at 3.
    Value first = a;
    Value second = b;
    for (Value* copy : {&first, &second}) {
        ResetSafety();
        while (copy->mantissa >= 10.0 && !SafetyReached()) {
            copy->mantissa /= 10.0;
            copy->exponent = WrapAdd(copy->exponent, 1);
            CountStep();
        }
    }
    if (first.exponent != second.exponent) {
        return first.exponent > second.exponent;
    }
    return first.mantissa > second.mantissa;
}

double BigValueReference::ToDouble(const Value& v) {
    // Without this, 0 at exponent 400 would be zero times infinity, a NaN.
    if (v.mantissa == 0.0) {
        return 0.0;
    }
    return v.mantissa * std::pow(10.0, static_cast<double>(v.exponent));
}

float BigValueReference::ToFloat(const Value& v) {
    if (v.mantissa == 0.0) {
        return 0.0f;
    }
    return ToSingle(v.mantissa) * std::pow(10.0f, static_cast<float>(v.exponent));
}

std::string BigValueReference::Fixed(double value, int decimals, bool grouping, const vyr::Culture& culture) {
    if (!std::isfinite(value)) {
        if (std::isnan(value)) {
            return "NaN";
        }
        return value < 0 ? culture.negativeSign + "Infinity" : "Infinity";
    }
    return RenderFixed(FixedDigits(value, decimals), decimals, grouping, culture);
}

std::string BigValueReference::ValueString(const Value& v) {
    if (v.exponent <= 0) {
        return Fixed(v.mantissa, 0, true, vyr::TextFormat::Display());
    }
    const vyr::ExponentName& name = vyr::Exponent::GetExponent(v.exponent);
    // Cuts instead of rounding, so 999.999 at 3 shows 999.99 and not 1000.00.
    const double cut = std::trunc(v.mantissa * 100.0) / 100.0;
    std::string text = Fixed(cut, 2, false, vyr::TextFormat::Display());
    text += name.abbr;
    return text;
}

std::string BigValueReference::ValueStringDecimal(const Value& v) {
    if (v.mantissa < 100.0 && v.exponent == 0) {
        return Fixed(v.mantissa, 2, false, vyr::TextFormat::Display());
    }
    return ValueString(v);
}

} // namespace vyrtest
