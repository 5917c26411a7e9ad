#pragma once

#include "engine/MonoBehaviour.h"

#include <chrono>
#include <cstdint>
#include <string>

namespace vyr {

// Holder of the profiling timer the developers put around slow calls.
class APITest : public engine::MonoBehaviour {
public:
    // Started when made; Dispose writes how long it ran on the plain log.
    class Timer {
    public:
        explicit Timer(std::string text);
        void Dispose();
        // "Profiled {0}: {1:0.00}ms" from 1000 ticks (nanoseconds) on, else "Profiled {0}: {1} ticks".
        static std::string Report(const std::string& text, std::int64_t elapsedTicks);

    private:
        std::string m_Text;
        std::chrono::steady_clock::time_point m_Stopwatch;
    };
};

} // namespace vyr
