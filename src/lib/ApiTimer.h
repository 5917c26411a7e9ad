#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace vyr {

// A measuring scope: started when made, reported when disposed (on the plain DevLog channel, which
// writes nothing unless tracing is wanted).
class ApiTimer {
public:
    explicit ApiTimer(std::string text);
    ApiTimer(const ApiTimer&) = delete;
    ApiTimer& operator=(const ApiTimer&) = delete;
    ~ApiTimer();

    void Dispose();
    // Stopwatch ticks are nanoseconds.
    std::int64_t ElapsedTicks() const;
    // "Profiled {0}: {1} ticks {2}" below 1000 ticks, else "Profiled {0}: {1:0.00}ms {2}".
    std::string Report() const;

    std::string addMessage;

private:
    // The report's format text and the amount it shows: ticks below 1000, else whole milliseconds.
    struct Measure {
        std::string_view format;
        std::int64_t amount;
    };
    Measure Measured() const;

    std::string m_Text;
    std::chrono::steady_clock::time_point started_;
    std::chrono::steady_clock::time_point stopped_;
    bool running_ = true;
};

} // namespace vyr
