#include "lib/BigValue.h"

#include <array>
#include <benchmark/benchmark.h>

namespace {

using vyr::BigValue;

// Operands across exponent gaps: equal exponents, small gaps, wide gaps, fractions and negatives.
std::array<BigValue, 8> Operands() {
    return {BigValue(12.5), BigValue(999.0), BigValue(1234567.0), BigValue(5e12),
            BigValue(0.25), BigValue(-4e6),  BigValue(7.5e30),    BigValue(3e3)};
}

void BM_BigValueAdd(benchmark::State& state) {
    const auto values = Operands();
    std::size_t i = 0;
    for (auto _ : state) {
        BigValue sum = values[i % values.size()] + values[(i + 3) % values.size()];
        benchmark::DoNotOptimize(sum);
        ++i;
    }
}
BENCHMARK(BM_BigValueAdd);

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

void BM_BigValueValueString(benchmark::State& state) {
    const auto values = Operands();
    std::size_t i = 0;
    for (auto _ : state) {
        std::string text = values[i % values.size()].ValueString();
        benchmark::DoNotOptimize(text);
        ++i;
    }
}
BENCHMARK(BM_BigValueValueString);

} // namespace
