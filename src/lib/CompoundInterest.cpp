/*
 * Computes growth as a start value times a per-period factor raised to the number of periods. The
 * data types supply the factor through Body or pass their fields to the shared Calculate
 * overloads, and IncrementalCost adds rounding for integer levels. The unsigned overload works in
 * double and checks the range before converting back.
 */
#include "lib/CompoundInterest.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace vyr {

double BasicCompoundInterestData::Body() const {
    return 1.0 + interestRate;
}

double BasicCompoundInterestData::Calculate(double level) const {
    // One period per level and a floor of 1 give plain compounding: base 100, rate 0.1 and level 2
    // yield 121.
    return CompoundInterest::Calculate(base, interestRate, 1, level, 1.0);
}

double CompoundInterestData::Body() const {
    return 1.0 + interestRate / static_cast<double>(timesPerThing);
}

double CompoundInterestData::Calculate(double level) const {
    return CompoundInterest::Calculate(*this, level);
}

double AdvCompoundInterestData::Body() const {
    // The floor takes the place of the fixed 1, so a value below 1 can make the result shrink with
    // each period.
    return interestFloor + interestRate / static_cast<double>(timesPerThing);
}

double IncrementalCost::GetCost(std::int32_t level) const {
    return Calculate(level);
}

double IncrementalCost::GetCostRound(std::int32_t level) const {
    // In the default rounding mode halves go to the even neighbour, so 2.5 becomes 2 and 3.5
    // becomes 4.
    return std::nearbyint(Calculate(level));
}

double IncrementalCost::GetCostCeilTo5(std::int32_t level) const {
    // Rounds up to a multiple of 5: 12 gives 2.4, then 3, then 15.
    return std::ceil(Calculate(level) * 0.2) * 5.0;
}

double CompoundInterest::Calculate(const CompoundInterestData& data, double things) {
    return data.base * std::pow(data.Body(), static_cast<double>(data.timesPerThing) * things);
}

double CompoundInterest::Calculate(double startValue, double interestRate, std::int32_t timesPerThing,
                                   double things, double interestFloor) {
    const double body = interestRate / static_cast<double>(timesPerThing) + interestFloor;
    return std::pow(body, static_cast<double>(timesPerThing) * things) * startValue;
}

std::uint64_t CompoundInterest::Calculate(std::uint64_t startValue, double interestRate,
                                          std::int32_t timesPerThing, double things, double interestFloor) {
    // The start value passes through double, so above 2^53 it may lose its lowest digits.
    const double result = std::nearbyint(
        Calculate(static_cast<double>(startValue), interestRate, timesPerThing, things, interestFloor));
    // 2^64 is the first value that does not fit.
    if (!(result >= 0.0 && result < 18446744073709551616.0)) {
        // NaN ends up here too, because it fails both comparisons. Converting such a result to an
        // unsigned integer would be undefined behaviour.
        throw std::overflow_error("Compound interest result " + std::to_string(result) +
                                  " is outside the unsigned 64-bit range");
    }
    return static_cast<std::uint64_t>(result);
}

} // namespace vyr
