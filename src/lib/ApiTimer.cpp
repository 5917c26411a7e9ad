/*
 * Measures the time from construction to Dispose and logs it once. Text to add must be in
 * addMessage before Dispose runs.
 */
#include "lib/ApiTimer.h"

#include "lib/DevLog.h"
#include "lib/TextFormat.h"

namespace vyr {

ApiTimer::ApiTimer(std::string text) : m_Text(std::move(text)), started_(std::chrono::steady_clock::now()) {}

ApiTimer::~ApiTimer() {
    Dispose();
}

void ApiTimer::Dispose() {
    // The destructor calls this too, so a timer disposed by hand must not report again.
    if (!running_) {
        return;
    }
    // The end is taken first, and running_ cleared before measuring, so the logged time leaves out
    // the logging.
    stopped_ = std::chrono::steady_clock::now();
    running_ = false;
    // Plain lines build no text: the arguments are handed over unformatted.
    const Measure measure = Measured();
    DevLog::Log(nullptr, measure.format, m_Text, measure.amount, addMessage);
}

std::int64_t ApiTimer::ElapsedTicks() const {
    const auto until = running_ ? std::chrono::steady_clock::now() : stopped_;
    return std::chrono::duration_cast<std::chrono::nanoseconds>(until - started_).count();
}

ApiTimer::Measure ApiTimer::Measured() const {
    const std::int64_t ticks = ElapsedTicks();
    if (ticks < 1000) {
        return {"Profiled {0}: {1} ticks {2}", ticks};
    }
    // Integer division drops the fraction: 2500000 ticks show as 2.00ms.
    return {"Profiled {0}: {1:0.00}ms {2}", ticks / 1000000};
}

std::string ApiTimer::Report() const {
    const Measure measure = Measured();
    return TextFormat::Format(measure.format, m_Text, measure.amount, addMessage);
}

} // namespace vyr
