#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vyr {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

// A date and time as ticks of 100 ns since 0001-01-01 00:00, with its kind; the form the save game
// stores timestamps in.
class DateTime {
public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerDay = TicksPerSecond * 86'400;
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999; // 9999-12-31 23:59:59.9999999
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    // The local time zone: offset in ticks of local time from UTC at the given UTC instant.
    using OffsetProvider = std::function<std::int64_t(std::int64_t utcTicks)>;

    constexpr DateTime() = default;
    // Ticks outside [0, MaxTicks] are a programmer's mistake (asserted).
    DateTime(std::int64_t ticks, DateTimeKind kind);
    static DateTime FromParts(int year, int month, int day, int hour, int minute, int second,
                              DateTimeKind kind, std::int64_t fractionTicks = 0);

    // Milliseconds since 1970-01-01 00:00, the form the device clock gives; back, truncated toward zero.
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds, DateTimeKind kind);
    std::int64_t ToUnixMilliseconds() const;

    // This time moved by a span, held within [0, MaxTicks] instead of overflowing; the seconds are
    // rounded to whole ticks (a double cannot hold today's tick count to the tick).
    DateTime AddTicksClamped(std::int64_t ticks) const;
    DateTime AddSecondsClamped(double seconds) const;

    std::int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }

    // The 64-bit binary form: ticks in the low 62 bits, the kind in the top two (a local time as
    // its UTC ticks).
    std::int64_t ToBinary() const;
    // None when the ticks are out of range.
    static std::optional<DateTime> FromBinary(std::int64_t data);

    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    // ISO 8601 with the kind: no suffix (unspecified), "Z" (UTC) or the offset (local); the fraction
    // of a second without trailing zeros.
    std::string ToIsoText() const;
    // Reads that form (and a date alone); an offset gives a local time. None when it is not one.
    static std::optional<DateTime> ParseIso(std::string_view text);

    // Replaces the local time zone (tests); an empty provider restores the system's.
    static void SetOffsetProvider(OffsetProvider provider);
    static std::int64_t LocalOffsetTicks(std::int64_t utcTicks);

    bool operator==(const DateTime&) const = default;

private:
    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

} // namespace vyr
