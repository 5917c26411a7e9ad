/*
 * Times how durations become text, moving the value on by 16 ms a pass so that successive calls
 * get different input.
 */
#include "platform/Localization.h"
#include "services/TimeFormatter.h"
#include "services/TimeFormatting.h"

#include <benchmark/benchmark.h>
#include <chrono>

namespace {

// Countdown labels write these every frame.
void BM_ToCountdown(benchmark::State& state) {
    // Half a second under an hour: the 32nd increment passes 3600, so later calls format over an
    // hour.
    double seconds = 3599.5;
    for (auto _ : state) {
        benchmark::DoNotOptimize(vyr::TimeFormatter::ToCountdown(seconds, false));
        seconds += 0.016;
    }
}
BENCHMARK(BM_ToCountdown);

void BM_Format(benchmark::State& state) {
    platform::Localization::SetTranslation("English", "TimeFormatHours", "[value] hours");
    vyr::TimeFormatting formats;
    formats.formatHours = "{2:0}";
    formats.formatMinutesSeconds = "{4:0}:{5:00}";
    // Longer than a day: 29 hours in total, but 5 past the whole day.
    auto span = std::chrono::duration_cast<vyr::TimeSpan>(std::chrono::hours(29) + std::chrono::minutes(5));
    for (auto _ : state) {
        benchmark::DoNotOptimize(vyr::TimeFormatter::Format(formats, span, state.range(0) != 0));
        span += std::chrono::milliseconds(16);
    }
}
BENCHMARK(BM_Format)->Arg(0)->Arg(1);

} // namespace
