#include "lib/BigValue.h"

#include <array>
#include <benchmark/benchmark.h>
#include <random>
#include <vector>

namespace {

using vyr::BigValue;

// Operands across exponent gaps: equal exponents, small gaps, wide gaps, fractions and negatives.
std::array<BigValue, 8> Operands() {
    return {BigValue(12.5), BigValue(999.0), BigValue(1234567.0), BigValue(5e12),
            BigValue(0.25), BigValue(-4e6),  BigValue(7.5e30),    BigValue(3e3)};
}

// One sum or difference per round, of each value with the one `offset` places on.
template <bool Add, class Values>
void Pairs(benchmark::State& state, const Values& values, std::size_t offset) {
    std::size_t i = 0;
    for (auto _ : state) {
        const BigValue& a = values[i % values.size()];
        const BigValue& b = values[(i + offset) % values.size()];
        BigValue result = Add ? a + b : a - b;
        benchmark::DoNotOptimize(result);
        ++i;
    }
}

void BM_BigValueAdd(benchmark::State& state) {
    Pairs<true>(state, Operands(), 3);
}
BENCHMARK(BM_BigValueAdd);

// Normal-form values spread over the exponents from 0 to 3 x `groups`, seeded. With 100 groups (up to
// 10^300) most gaps go beyond the step limit; with 30 (up to 10^90) every gap stays inside it.
std::vector<BigValue> SpreadOperands(int groups) {
    std::mt19937_64 random(14);
    std::uniform_real_distribution<double> mantissa(1.0, 1000.0);
    std::uniform_int_distribution<int> group(0, groups);
    std::vector<BigValue> values;
    for (int n = 0; n < 1024; ++n) {
        BigValue v(mantissa(random));
        v.SetCoreExponent(3 * group(random));
        values.push_back(v);
    }
    return values;
}

void BM_BigValueAddSpread(benchmark::State& state) {
    Pairs<true>(state, SpreadOperands(static_cast<int>(state.range(0))), 7);
}
BENCHMARK(BM_BigValueAddSpread)->Arg(100)->Arg(30);

void BM_BigValueSubtract(benchmark::State& state) {
    Pairs<false>(state, Operands(), 3);
}
BENCHMARK(BM_BigValueSubtract);

void BM_BigValueSubtractSpread(benchmark::State& state) {
    Pairs<false>(state, SpreadOperands(static_cast<int>(state.range(0))), 7);
}
BENCHMARK(BM_BigValueSubtractSpread)->Arg(100)->Arg(30);

void BM_BigValueMultiply(benchmark::State& state) {
    const auto values = Operands();
    std::size_t i = 0;
    for (auto _ : state) {
        BigValue product = values[i % values.size()] * values[(i + 5) % values.size()];
        benchmark::DoNotOptimize(product);
        ++i;
    }
}
BENCHMARK(BM_BigValueMultiply);

void BM_BigValueCompare(benchmark::State& state) {
    const auto values = Operands();
    std::size_t i = 0;
    for (auto _ : state) {
        const bool less = values[i % values.size()] < values[(i + 1) % values.size()];
        benchmark::DoNotOptimize(less);
        ++i;
    }
}
BENCHMARK(BM_BigValueCompare);

// One display text per round, over the given values.
template <std::string (BigValue::*Text)() const, class Values>
void Texts(benchmark::State& state, const Values& values) {
    std::size_t i = 0;
    for (auto _ : state) {
        std::string text = (values[i % values.size()].*Text)();
        benchmark::DoNotOptimize(text);
        ++i;
    }
}

void BM_BigValueValueString(benchmark::State& state) {
    Texts<&BigValue::ValueString>(state, Operands());
}
BENCHMARK(BM_BigValueValueString);

// Display texts over a mix of magnitudes: fractions, negatives, whole numbers below 1000 and every
// exponent group up to the infinite one, seeded.
std::vector<BigValue> TextOperands() {
    std::mt19937_64 random(15);
    std::uniform_real_distribution<double> mantissa(1.0, 1000.0);
    std::uniform_int_distribution<int> group(1, 104);
    std::vector<BigValue> values;
    for (int n = 0; n < 1024; ++n) {
        switch (n % 4) {
        case 0:
            values.emplace_back(mantissa(random) / 1000.0);
            break;
        case 1:
            values.emplace_back(-mantissa(random) * 1e6);
            break;
        case 2:
            values.emplace_back(mantissa(random));
            break;
        default: {
            BigValue v(mantissa(random));
            v.SetCoreExponent(3 * group(random));
            values.push_back(v);
        }
        }
    }
    return values;
}

void BM_BigValueValueStringMix(benchmark::State& state) {
    Texts<&BigValue::ValueString>(state, TextOperands());
}
BENCHMARK(BM_BigValueValueStringMix);

void BM_BigValueValueStringDecimalMix(benchmark::State& state) {
    Texts<&BigValue::ValueStringDecimal>(state, TextOperands());
}
BENCHMARK(BM_BigValueValueStringDecimalMix);

} // namespace
