#pragma once

#include <chrono>
#include <cstdint>

namespace vyr {

// A duration in ticks of 100 ns, stored as the attribute "ticks" of its element.
struct TimeSpanSerializable {
    static constexpr const char* RecordName = "TimeSpanSerializable";
    static constexpr std::int64_t ticksPerSecond = 10'000'000;
    using Duration = std::chrono::duration<std::int64_t, std::ratio<1, ticksPerSecond>>;

    std::int64_t ticks = 0;

    TimeSpanSerializable() = default;
    // Rounded to whole milliseconds, as the platform's conversion from seconds does.
    explicit TimeSpanSerializable(double seconds);
    explicit TimeSpanSerializable(int minutes) : ticks(std::int64_t{minutes} * 600'000'000) {}
    TimeSpanSerializable(Duration span) : ticks(span.count()) {}

    Duration Span() const { return Duration(ticks); }
    void SetSpan(Duration span) { ticks = span.count(); }
    float Seconds() const { return static_cast<float>(ticks) / static_cast<float>(ticksPerSecond); }
    operator Duration() const { return Span(); }

    bool operator==(const TimeSpanSerializable&) const = default;

    template <class V>
    void Visit(V& v) {
        v.Attribute("ticks", ticks);
    }
};

} // namespace vyr
