#pragma once

#include <cstdint>
#include <random>

namespace vyrtest {

// Seeded doubles and exponents for comparing the fast number code with its reference: normal and
// raw mantissas, negatives, zeros, ties, tiny and huge values, the text boundaries and the edges of
// the short paths, a few non-finite ones; exponents mostly from -5 to 320, now and then extreme.
class BigValueSamples {
public:
    explicit BigValueSamples(std::uint64_t seed) : random_(seed) {}

    double Mantissa();
    std::int64_t Exponent();
    // An exponent `gap` away from `from` (gaps up to 130 either way, beyond the step limit).
    std::int64_t Near(std::int64_t from);
    // A double for the fixed-point formats: every kind above, weighted to the short path's edges.
    double Number();

private:
    double Uniform(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random_);
    }
    double LogUniform(double lowPower, double highPower);
    std::uint64_t Below(std::uint64_t n) { return random_() % n; }

    std::mt19937_64 random_;
};

} // namespace vyrtest
