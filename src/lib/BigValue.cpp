#include "lib/BigValue.h"

#include "lib/DevLog.h"
#include "lib/Exponent.h"
#include "lib/TextFormat.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace vyr {

namespace {

// The step counter shared by every normalising and aligning loop of the program. Each operation resets it
// before it counts, so what one leaves behind is never read by the next.
int safety = 0;
constexpr int kSafetyLimit = 100;

[[gnu::cold, gnu::noinline]] void LogSafety() {
    DevLog::LogWarning(nullptr, "BigValue Safety triggered!");
}

// A step on a local copy of the counter (the hot paths keep it in a register and write it back once):
// the hundredth step of an operation warns.
[[gnu::always_inline]] inline void CountStep(int& steps) {
    ++steps;
    if (steps >= kSafetyLimit) [[unlikely]] {
        LogSafety();
    }
}

// Exponents wrap like 64-bit integers do on the platform instead of overflowing.
std::int64_t WrapAdd(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}

std::int64_t WrapSubtract(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b));
}

// The normalising setter's four phases on the mantissa and exponent, counting in `steps` (reset first).
[[gnu::always_inline]] inline void NormaliseSteps(double& value, std::int64_t& exponent, int& steps) {
    steps = 0;
    // Below 1000 at exponent 0 no phase has a step to take.
    if (exponent == 0 && !(value >= 1000.0)) {
        return;
    }
    while (value >= 1000.0) {
        if (steps >= kSafetyLimit) {
            return;
        }
        value /= 1000.0;
        exponent = WrapAdd(exponent, 3);
        CountStep(steps);
    }
    while (value < 1.0) {
        if (exponent < 3 || steps >= kSafetyLimit) {
            break;
        }
        value *= 1000.0;
        exponent = WrapSubtract(exponent, 3);
        CountStep(steps);
    }
    while (exponent % 3 != 0) {
        if (steps >= kSafetyLimit) {
            break;
        }
        value *= 10.0;
        exponent = WrapSubtract(exponent, 1);
        CountStep(steps);
    }
    while (exponent < 0) {
        if (steps >= kSafetyLimit) {
            return;
        }
        value /= 10.0;
        exponent = WrapAdd(exponent, 1);
        CountStep(steps);
    }
}

// The comparison's scaling of one operand: tenths until the mantissa is below 10, counting in `steps`
// (reset first).
[[gnu::always_inline]] inline void ScaleBelowTen(double& value, std::int64_t& exponent, int& steps) {
    steps = 0;
    while (value >= 10.0 && steps < kSafetyLimit) {
        value /= 10.0;
        exponent = WrapAdd(exponent, 1);
        CountStep(steps);
    }
}

// Fields in normal form already: regenerating and normalising them take no step.
[[gnu::always_inline]] inline bool InNormalForm(double value, std::int64_t exponent) {
    if (exponent == 0) {
        return !(value >= 1000.0);
    }
    return exponent > 0 && exponent % 3 == 0 && value >= 1.0 && value < 1000.0;
}

// Regenerate on the fields, counting in `steps` (reset first).
[[gnu::always_inline]] inline void RegenerateSteps(double& value, std::int64_t& exponent, int& steps) {
    steps = 0;
    while (exponent % 3 != 0) {
        value *= 10.0;
        exponent = WrapSubtract(exponent, 1);
        CountStep(steps);
    }
}

// 10^-n for n from 0 to 100 (each within a few parts in 10^16).
constexpr std::array<double, kSafetyLimit + 1> NegativePowersOfTen() {
    std::array<double, kSafetyLimit + 1> powers{};
    double p = 1.0;
    for (double& power : powers) {
        power = p;
        p /= 10.0;
    }
    return powers;
}

constexpr std::array<double, kSafetyLimit + 1> kNegativePowersOfTen = NegativePowersOfTen();

// The aligning steps from `low` up to `high` (low below high), at most the step limit.
int Clamped(std::int64_t high, std::int64_t low) {
    const std::uint64_t gap = static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low);
    return gap < static_cast<std::uint64_t>(kSafetyLimit) ? static_cast<int>(gap) : kSafetyLimit;
}

// Whether `aligned`, divided by 10 once per aligning step from `alignedExponent` up to `exponent`,
// is certain to end below a quarter of `value`'s last place, so that value minus it is value itself
// (a quarter: below a power of two the places are half as wide). Each division is exact to one part
// in 2^53, so 1.01 covers all of them; zero, subnormal and non-finite values never vanish.
bool VanishesAgainst(double aligned, std::int64_t exponent, std::int64_t alignedExponent, double value) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(value) & ~(std::uint64_t{1} << 63);
    const std::uint64_t biased = bits >> 52;
    if (biased <= 52 || biased >= 0x7FF) {
        return false;
    }
    const double lastPlace = std::bit_cast<double>((biased - 52) << 52);
    const double bound = std::fabs(aligned) *
                         kNegativePowersOfTen[static_cast<std::size_t>(Clamped(exponent, alignedExponent))] *
                         1.01;
    return bound < lastPlace * 0.25;
}

std::int32_t HashOf(double v) {
    // 0.0 and -0.0 are equal, so they hash alike.
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(v == 0.0 ? 0.0 : v);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits ^ (bits >> 32)));
}

std::int32_t HashOf(std::int64_t v) {
    const auto bits = static_cast<std::uint64_t>(v);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits ^ (bits >> 32)));
}

// A whole-number mantissa from single precision: as a 32-bit integer where it fits, else the rounded float.
double WholeFromFloat(float rounded) {
    if (std::isnan(rounded) || rounded < -2147483648.0f || rounded >= 2147483648.0f) {
        return static_cast<double>(rounded);
    }
    return static_cast<double>(static_cast<std::int32_t>(rounded));
}

// Single precision of a double, infinity beyond the float range.
float ToSingle(double v) {
    if (v > static_cast<double>(std::numeric_limits<float>::max())) {
        return std::numeric_limits<float>::infinity();
    }
    if (v < static_cast<double>(std::numeric_limits<float>::lowest())) {
        return -std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(v);
}

template <class I>
I TruncateClamped(double v) {
    if (std::isnan(v)) {
        return 0;
    }
    constexpr auto lowest = static_cast<double>(std::numeric_limits<I>::min());
    constexpr double above = -lowest; // 2^(bits - 1), just above the largest value
    if (v <= lowest) {
        return std::numeric_limits<I>::min();
    }
    if (v >= above) {
        return std::numeric_limits<I>::max();
    }
    return static_cast<I>(v);
}

} // namespace

void BigValue::Normalise(double mantissa) {
    coreValue = mantissa;
    NormaliseSteps(coreValue, coreExponent, safety);
}

double BigValue::Value() {
    Regenerate();
    return coreValue;
}

void BigValue::Value(double mantissa) {
    Normalise(mantissa);
}

void BigValue::Regenerate() {
    RegenerateSteps(coreValue, coreExponent, safety);
}

void BigValue::SetValue(const BigValue& v) {
    coreValue = v.coreValue;
    coreExponent = v.coreExponent;
    Regenerate();
}

// Addition and subtraction keep the step counter and the operands in locals; every step is the one the
// plain loops take, in the same order, so each result is the same to the bit.
void BigValue::AddValue(const BigValue& v) {
    double value = coreValue;
    std::int64_t exponent = coreExponent;
    double sum = 0.0;
    int steps = safety;
    if (exponent == v.coreExponent) {
        sum = value + v.coreValue;
    } else {
        const bool thisHigher = exponent > v.coreExponent;
        double highValue = thisHigher ? value : v.coreValue;
        std::int64_t highExponent = thisHigher ? exponent : v.coreExponent;
        const double lowValue = thisHigher ? v.coreValue : value;
        const std::int64_t lowExponent = thisHigher ? v.coreExponent : exponent;
        steps = 0;
        do {
            highExponent = WrapSubtract(highExponent, 1);
            highValue *= 10.0;
            CountStep(steps);
        } while (highExponent > lowExponent && steps < kSafetyLimit);
        sum = lowValue + highValue;
        exponent = highExponent;
    }
    value = sum;
    NormaliseSteps(value, exponent, steps);
    while (exponent % 3 != 0 && steps < kSafetyLimit) {
        value *= 10.0;
        exponent = WrapSubtract(exponent, 1);
        CountStep(steps);
    }
    coreValue = value;
    coreExponent = exponent;
    safety = steps;
}

namespace {

// The general difference: aligning steps, then the MakeSafe steps. Out of line, so that the short cases
// of SubtractValue save no registers.
[[gnu::noinline]] void SubtractSteps(double& value, std::int64_t& exponent, double alignedValue,
                                     std::int64_t alignedExponent) {
    int steps = safety;
    if (exponent != alignedExponent) {
        steps = 0;
        if (alignedExponent < exponent && VanishesAgainst(alignedValue, exponent, alignedExponent, value)) {
            // The divisions would leave a value that cannot change this one: only their count shows.
            const int skipped = Clamped(exponent, alignedExponent);
            alignedExponent = WrapAdd(alignedExponent, skipped);
            alignedValue = 0.0;
            steps = skipped;
            if (steps >= kSafetyLimit) {
                LogSafety();
            }
        }
        while (alignedExponent < exponent && steps < kSafetyLimit) {
            alignedValue /= 10.0;
            alignedExponent = WrapAdd(alignedExponent, 1);
            CountStep(steps);
        }
        while (alignedExponent > exponent && steps < kSafetyLimit) {
            alignedValue *= 10.0;
            alignedExponent = WrapSubtract(alignedExponent, 1);
            CountStep(steps);
        }
    }
    value -= alignedValue;
    // MakeSafe.
    if (InNormalForm(value, exponent)) {
        steps = 0;
    } else {
        RegenerateSteps(value, exponent, steps);
        NormaliseSteps(value, exponent, steps);
    }
    safety = steps;
}

} // namespace

void BigValue::SubtractValue(const BigValue& v) {
    // A hit on a creep: equal exponents, or a far smaller hit that vanishes within the step limit, with a
    // difference in normal form. Every step the general code takes here is one that changes nothing.
    double difference = 0.0;
    if (coreExponent == v.coreExponent) {
        difference = coreValue - v.coreValue;
    } else if (v.coreExponent < coreExponent && Clamped(coreExponent, v.coreExponent) < kSafetyLimit &&
               VanishesAgainst(v.coreValue, coreExponent, v.coreExponent, coreValue)) {
        // Minus the vanished 0.0: the value itself (only a finite value lets the other vanish).
        difference = coreValue;
    } else {
        SubtractSteps(coreValue, coreExponent, v.coreValue, v.coreExponent);
        return;
    }
    if (!InNormalForm(difference, coreExponent)) {
        SubtractSteps(coreValue, coreExponent, v.coreValue, v.coreExponent);
        return;
    }
    coreValue = difference;
    safety = 0;
}

void BigValue::MultiplyValue(const BigValue& v) {
    coreExponent = WrapAdd(coreExponent, v.coreExponent);
    coreValue *= v.coreValue;
    MakeSafe();
}

void BigValue::DivideValue(const BigValue& v) {
    if (v.coreValue != 0.0) {
        coreExponent = WrapSubtract(coreExponent, v.coreExponent);
        coreValue /= v.coreValue;
    }
    MakeSafe();
}

void BigValue::MakeSafe() {
    if (InNormalForm(coreValue, coreExponent)) {
        return;
    }
    Regenerate();
    Normalise(coreValue);
}

BigValue BigValue::Min(const BigValue& a, const BigValue& b) {
    return a <= b ? a : b;
}

BigValue BigValue::Max(const BigValue& a, const BigValue& b) {
    return a >= b ? a : b;
}

BigValue BigValue::MaxValue() {
    BigValue v;
    v.coreValue = 1.0;
    v.coreExponent = std::numeric_limits<std::int64_t>::max();
    return v;
}

BigValue BigValue::Pow(const BigValue& f, int p) {
    if (p == 0) {
        return BigValue(1.0);
    }
    const std::int64_t n = std::llabs(static_cast<long long>(p));
    BigValue result = f;
    for (std::int64_t i = 1; i < n; ++i) {
        result.coreValue *= f.coreValue;
        result.coreExponent = WrapAdd(result.coreExponent, f.coreExponent);
        result.MakeSafe();
    }
    if (p < 0) {
        BigValue one(1.0);
        one.DivideValue(result);
        return one;
    }
    return result;
}

BigValue BigValue::Lerp(const BigValue& a, const BigValue& b, float t) {
    if (t <= 0.0f) {
        return a;
    }
    if (t >= 1.0f) {
        return b;
    }
    return a + (b - a) * BigValue(static_cast<double>(t));
}

bool BigValue::GreaterAcrossExponents(const BigValue& a, const BigValue& b) {
    double firstValue = a.coreValue;
    std::int64_t firstExponent = a.coreExponent;
    double secondValue = b.coreValue;
    std::int64_t secondExponent = b.coreExponent;
    int steps = 0;
    ScaleBelowTen(firstValue, firstExponent, steps);
    ScaleBelowTen(secondValue, secondExponent, steps);
    safety = steps;
    if (firstExponent != secondExponent) {
        return firstExponent > secondExponent;
    }
    return firstValue > secondValue;
}

int BigValue::CompareTo(const BigValue& other) const {
    if (*this < other) {
        return -1;
    }
    if (Equals(other)) {
        return 0;
    }
    return 1;
}

std::int32_t BigValue::GetHashCode() const {
    const auto h = static_cast<std::uint32_t>(HashOf(coreValue)) * 7u +
                   static_cast<std::uint32_t>(HashOf(coreExponent)) + 637u;
    return static_cast<std::int32_t>(h);
}

double BigValue::ToDouble() const {
    // Zero stays zero at any exponent (10^exponent alone may overflow to infinity).
    if (coreValue == 0.0) {
        return 0.0;
    }
    // 10^0 is exactly 1, and times 1 every double but a signalling NaN is itself.
    if (coreExponent == 0 && !std::isnan(coreValue)) {
        return coreValue;
    }
    return coreValue * std::pow(10.0, static_cast<double>(coreExponent));
}

float BigValue::ToFloat() const {
    if (coreValue == 0.0) {
        return 0.0f;
    }
    // 10^0 is exactly 1, and the single precision of a double is never a signalling NaN.
    if (coreExponent == 0) {
        return ToSingle(coreValue);
    }
    return ToSingle(coreValue) * std::pow(10.0f, static_cast<float>(coreExponent));
}

std::int32_t BigValue::ToInt() const {
    return TruncateClamped<std::int32_t>(ToDouble());
}

std::int64_t BigValue::ToLong() const {
    return TruncateClamped<std::int64_t>(ToDouble());
}

BigValue BigValue::Ceiled() const {
    BigValue copy = *this;
    if (coreExponent == 0) {
        copy.coreValue = WholeFromFloat(std::ceil(ToSingle(coreValue)));
    }
    return copy;
}

BigValue BigValue::Floored() const {
    BigValue copy = *this;
    if (coreExponent == 0) {
        copy.coreValue = WholeFromFloat(std::floor(ToSingle(coreValue)));
    }
    return copy;
}

void BigValue::Ceil() {
    *this = Ceiled();
}

void BigValue::Floor() {
    *this = Floored();
}

namespace {

// Below this a cut mantissa times 100 is a whole number whose "F2" text is itself with the point before
// the last two digits: the cut value (that number / 100) is then within 1/256 of it (2^46 / 100 would
// still be; this keeps a margin).
constexpr double kCutHundredthsLimit = 7.0e15;

} // namespace

std::string BigValue::ValueString() const {
    const Culture& culture = TextFormat::Display();
    if (coreExponent <= 0) {
        return TextFormat::ToFixed(coreValue, 0, true, culture);
    }
    const ExponentName& name = Exponent::GetExponent(coreExponent);
    const double hundredths = std::trunc(coreValue * 100.0);
    if (std::fabs(hundredths) < kCutHundredthsLimit) { // not NaN, not infinite
        return TextFormat::FromUnits(static_cast<std::uint64_t>(std::fabs(hundredths)), hundredths < 0.0, 2,
                                     false, culture, name.abbr);
    }
    std::string text = TextFormat::ToFixed(hundredths / 100.0, 2, false, culture);
    text += name.abbr;
    return text;
}

std::string BigValue::ValueStringDecimal() const {
    if (coreValue < 100.0 && coreExponent == 0) {
        return TextFormat::ToFixed(coreValue, 2, false, TextFormat::Display());
    }
    return ValueString();
}

} // namespace vyr
