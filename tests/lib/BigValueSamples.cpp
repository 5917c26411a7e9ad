/*
 * Draws doubles and exponents from one seeded generator, mixing in kinds that uniform sampling
 * would hardly reach. A first draw picks the kind and later draws fill it in, so adding, removing
 * or reordering a draw changes the samples that follow it for the same seed.
 */
#include "BigValueSamples.h"

#include <bit>
#include <cmath>
#include <limits>

namespace vyrtest {

namespace {

constexpr double kBoundaries[] = {999.5,
                                  1000.0,
                                  1150.0,
                                  1.0,
                                  0.5,
                                  100.0,
                                  0.005,
                                  999.995,
                                  99.995,
                                  9e15,
                                  7e15,
                                  7e13,
                                  2.5,
                                  0.125,
                                  1e3,
                                  1e6,
                                  4503599627370496.0,
                                  9007199254740992.0,
                                  70368744177664.0,
                                  0.0};

} // namespace

double BigValueSamples::LogUniform(double lowPower, double highPower) {
    // Drawing the power uniformly gives each decade the same chance; a uniform draw up to 1e300
    // would hardly ever fall below 1e290.
    return std::pow(10.0, Uniform(lowPower, highPower));
}

double BigValueSamples::Mantissa() {
    double m = 0.0;
    switch (Below(12)) {
    case 0:
        m = Uniform(1.0, 1000.0);
        break;
    case 1:
        m = Uniform(0.0, 1.0);
        break;
    case 2: {
        m = std::bit_cast<double>(random_());
        // A random pattern may be infinite or NaN; 1 takes its place, as the last case supplies
        // those.
        if (!std::isfinite(m)) {
            m = 1.0;
        }
        break;
    }
    case 3: {
        m = kBoundaries[Below(std::size(kBoundaries))];
        // Up to three steps to a neighbouring double, upwards or towards zero, land just beside
        // the boundary, where a comparison off by one step would show.
        for (auto steps = Below(4), up = Below(2); steps > 0; --steps) {
            m = std::nextafter(m, up ? std::numeric_limits<double>::infinity() : 0.0);
        }
        break;
    }
    case 4:
        m = static_cast<double>(Below(1000000)) + 0.5;
        break;
    case 5:
        // Lies halfway between hundredths, as near as a double can, to try rounding at two
        // decimals.
        m = static_cast<double>(Below(100000)) / 100.0 + 0.005;
        break;
    case 6:
        m = LogUniform(3.0, 300.0);
        break;
    case 7:
        m = LogUniform(-320.0, -3.0);
        break;
    case 8:
        m = 0.0;
        break;
    case 9:
        m = std::floor(LogUniform(0.0, 16.5));
        break;
    case 10:
        m = std::trunc(Uniform(1.0, 1000.0) * 100.0) / 100.0;
        break;
    default: {
        const auto pick = Below(8);
        m = pick == 0   ? std::numeric_limits<double>::infinity()
            : pick == 1 ? std::numeric_limits<double>::quiet_NaN()
                        : LogUniform(12.0, 17.0);
    }
    }
    // About a third of the results are negated, which also gives -0.0 from case 8.
    return Below(3) == 0 ? -m : m;
}

std::int64_t BigValueSamples::Exponent() {
    const auto pick = Below(40);
    // 34 of 40 draws land in -5 to 320, 4 in the multiples of 3 up to 318, and one each in the
    // extremes and in any 64-bit value.
    if (pick < 34) {
        return static_cast<std::int64_t>(Below(326)) - 5;
    }
    if (pick < 38) {
        return 3 * static_cast<std::int64_t>(Below(107));
    }
    constexpr std::int64_t extremes[] = {std::numeric_limits<std::int64_t>::max(),
                                         std::numeric_limits<std::int64_t>::min(),
                                         std::numeric_limits<std::int64_t>::max() - 1,
                                         2147483648LL,
                                         306,
                                         309};
    return pick == 38 ? extremes[Below(std::size(extremes))] : static_cast<std::int64_t>(random_());
}

std::int64_t BigValueSamples::Near(std::int64_t from) {
    const auto gap = static_cast<std::int64_t>(Below(261)) - 130;
    // The unsigned sum wraps near the extreme exponents, where a signed one would be undefined.
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(from) + static_cast<std::uint64_t>(gap));
}

double BigValueSamples::Number() {
    switch (Below(4)) {
    case 0: { // around the short path's limit
        const double m = LogUniform(13.0, 16.2);
        return Below(2) ? -m : m;
    }
    case 1: { // ties at whole numbers and at hundredths
        const double whole = std::floor(LogUniform(0.0, 15.5));
        const double m = Below(2) ? whole + 0.5 : whole / 100.0 + 0.005;
        return Below(2) ? -m : m;
    }
    default:
        return Mantissa();
    }
}

} // namespace vyrtest
