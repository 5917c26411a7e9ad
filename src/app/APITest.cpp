/*
 * Measures how long a stretch of code ran: the clock starts in the constructor, and Dispose passes
 * the elapsed time through Report to the log.
 */
#include "app/APITest.h"

#include "lib/DevLog.h"
#include "lib/TextFormat.h"

#include <utility>

namespace vyr {

APITest::Timer::Timer(std::string text)
    : m_Text(std::move(text)), m_Stopwatch(std::chrono::steady_clock::now()) {}

void APITest::Timer::Dispose() {
    // The steady clock never runs backwards, so a change of system time cannot distort the result.
    const auto elapsed = std::chrono::steady_clock::now() - m_Stopwatch;
    DevLog::Log(nullptr,
                Report(m_Text, std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count()));
}

std::string APITest::Timer::Report(const std::string& text, std::int64_t elapsedTicks) {
    if (elapsedTicks >= 1000) {
        const std::int64_t milliseconds = elapsedTicks / 1'000'000;
        return TextFormat::FormatWith(TextFormat::Invariant(), "Profiled {0}: {1:0.00}ms", text,
                                      milliseconds);
    }
    return TextFormat::FormatWith(TextFormat::Invariant(), "Profiled {0}: {1} ticks", text, elapsedTicks);
}

} // namespace vyr
