/*
 * Converts a point in time between its tick count and civil dates, Unix milliseconds, a packed
 * 64-bit form and ISO text. Ticks count from 0001-01-01 and travel with a kind: UTC, local or
 * unspecified. Zone conversions go through LocalOffsetTicks, which expects a UTC instant and asks
 * the installed provider or else the system; starting from local time therefore takes two lookups,
 * starting from UTC one. The clamped additions and the changes between UTC and local stay within
 * the valid range, while FromBinary and ParseIso return nothing for values outside it.
 */
#include "lib/DateTime.h"

#include <cassert>
#include <charconv>
#include <cmath>
#include <ctime>

namespace vyr {

namespace {

// The packed form keeps the kind in the top two bits and the ticks in the 62 below.
constexpr std::uint64_t KindShift = 62;
constexpr std::uint64_t TicksMask = 0x3FFF'FFFF'FFFF'FFFFull;
constexpr std::uint64_t LocalMask = 0x8000'0000'0000'0000ull;
// One past the largest value of the 62-bit tick field; adding or subtracting it folds negative
// ticks into the field and back.
constexpr std::int64_t TicksCeiling = 0x4000'0000'0000'0000ll;
constexpr std::int64_t DaysTo1970 = 719'162;

// A function-local static is built on first use, so it is ready even for calls made while other
// globals are being initialised.
DateTime::OffsetProvider& Provider() {
    static DateTime::OffsetProvider provider;
    return provider;
}

std::int64_t SystemOffsetTicks(std::int64_t utcTicks) {
    const std::int64_t seconds = (utcTicks - DateTime::UnixEpochTicks) / DateTime::TicksPerSecond;
    const auto clamped = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (localtime_r(&clamped, &local) == nullptr) {
        // A time the system cannot convert is treated as having no offset from UTC.
        return 0;
    }
    return static_cast<std::int64_t>(local.tm_gmtoff) * DateTime::TicksPerSecond;
}

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, which puts the leap day last: 2024-02-29 becomes day 365 of
    // year 2023.
    y -= m <= 2;
    // Shifting negative years by 399 makes the division round down instead of toward zero.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Civil {
    std::int64_t year;
    unsigned month, day;
};

// The inverse of DaysFromCivil. Day 0 gives era 4, day 135080 of that era, year 369 within it and
// day 306 of the March-based year, which comes out as 1970-01-01.
Civil CivilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2), m, d};
}

bool ValidTicks(std::int64_t ticks) {
    return ticks >= 0 && ticks <= DateTime::MaxTicks;
}

// Pads with zeros on the left but never cuts: a value longer than width is written whole.
void AppendDigits(std::string& out, std::int64_t value, int width) {
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    out.append(static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, width - (end - buffer))), '0');
    out.append(buffer, end);
}

// Reads exactly `width` digits at `at`.
bool ReadDigits(std::string_view text, std::size_t& at, int width, int& value) {
    if (at + static_cast<std::size_t>(width) > text.size()) {
        return false;
    }
    // On a bad character the position has already moved, so callers give up instead of trying
    // something else there.
    value = 0;
    for (int n = 0; n < width; ++n) {
        const char c = text[at++];
        if (c < '0' || c > '9') {
            return false;
        }
        value = value * 10 + (c - '0');
    }
    return true;
}

// Leaves the position alone on a mismatch, which lets ParseIso test for optional parts and
// alternatives.
bool Expect(std::string_view text, std::size_t& at, char c) {
    if (at < text.size() && text[at] == c) {
        ++at;
        return true;
    }
    return false;
}

int DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

} // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
    // Checked only in builds with assertions; FromBinary tests its ticks and the zone conversions
    // clamp theirs before constructing.
    assert(ValidTicks(ticks));
}

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                             DateTimeKind kind, std::int64_t fractionTicks) {
    // The parts are not checked here; ParseIso does so before calling.
    const std::int64_t days =
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + DaysTo1970;
    const std::int64_t ticks =
        days * TicksPerDay + ((hour * 60LL + minute) * 60LL + second) * TicksPerSecond + fractionTicks;
    return DateTime(ticks, kind);
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds, DateTimeKind kind) {
    return DateTime(UnixEpochTicks + milliseconds * (TicksPerSecond / 1000), kind);
}

std::int64_t DateTime::ToUnixMilliseconds() const {
    return (ticks_ - UnixEpochTicks) / (TicksPerSecond / 1000);
}

DateTime DateTime::AddTicksClamped(std::int64_t ticks) const {
    // Compares with the room left instead of adding first, since the sum could overflow.
    if (ticks >= MaxTicks - ticks_) {
        return DateTime(MaxTicks, kind_);
    }
    if (ticks <= -ticks_) {
        return DateTime(0, kind_);
    }
    return DateTime(ticks_ + ticks, kind_);
}

DateTime DateTime::AddSecondsClamped(double seconds) const {
    const double span = seconds * static_cast<double>(TicksPerSecond);
    // Written as a negated comparison so that NaN, which compares false, ends here too and never
    // reaches llround.
    if (!(span > -static_cast<double>(ticks_))) {
        return DateTime(0, kind_);
    }
    if (span >= static_cast<double>(MaxTicks - ticks_)) {
        return DateTime(MaxTicks, kind_);
    }
    return DateTime(ticks_ + static_cast<std::int64_t>(std::llround(span)), kind_);
}

std::int64_t DateTime::ToBinary() const {
    if (kind_ == DateTimeKind::Local) {
        // The inner lookup treats local time as if it were UTC to get a rough offset; the outer
        // one asks again at the corrected instant. At two hours ahead, 12:00 is looked up at 12:00
        // and then at 10:00, which matters near a clock change.
        std::int64_t ticks = ticks_ - LocalOffsetTicks(ticks_ - LocalOffsetTicks(ticks_));
        // Local times at the very start of the range can fall below zero in UTC; -1 is stored as
        // the top value of the tick field.
        if (ticks < 0) {
            ticks += TicksCeiling;
        }
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks) | LocalMask);
    }
    // The numeric values of the kinds become part of the stored data, and FromBinary casts them
    // back.
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks_) |
                                     (static_cast<std::uint64_t>(kind_) << KindShift));
}

std::optional<DateTime> DateTime::FromBinary(std::int64_t data) {
    const auto bits = static_cast<std::uint64_t>(data);
    auto ticks = static_cast<std::int64_t>(bits & TicksMask);
    if ((bits & LocalMask) != 0) {
        // Values in the last day of the field stand for negative ticks, as ToBinary folds them.
        if (ticks > TicksCeiling - TicksPerDay) {
            ticks -= TicksCeiling;
        }
        ticks += LocalOffsetTicks(ticks);
        // The offset may differ from the one in force at writing and leave the ticks just below
        // zero; adding a day keeps the time of day, so -1 hour becomes 23:00.
        if (ticks < 0) {
            ticks += TicksPerDay;
        }
        if (!ValidTicks(ticks)) {
            return std::nullopt;
        }
        return DateTime(ticks, DateTimeKind::Local);
    }
    if (!ValidTicks(ticks)) {
        return std::nullopt;
    }
    return DateTime(ticks, static_cast<DateTimeKind>(bits >> KindShift));
}

// An unspecified kind is taken as local here, but as UTC in ToLocalTime.
DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) {
        return *this;
    }
    const std::int64_t utc = ticks_ - LocalOffsetTicks(ticks_ - LocalOffsetTicks(ticks_));
    return DateTime(std::clamp<std::int64_t>(utc, 0, MaxTicks), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) {
        return *this;
    }
    const std::int64_t local = ticks_ + LocalOffsetTicks(ticks_);
    return DateTime(std::clamp<std::int64_t>(local, 0, MaxTicks), DateTimeKind::Local);
}

std::string DateTime::ToIsoText() const {
    const std::int64_t days = ticks_ / TicksPerDay;
    std::int64_t rest = ticks_ % TicksPerDay;
    const Civil date = CivilFromDays(days - DaysTo1970);
    std::string text;
    text.reserve(33);
    AppendDigits(text, date.year, 4);
    text += '-';
    AppendDigits(text, date.month, 2);
    text += '-';
    AppendDigits(text, date.day, 2);
    text += 'T';
    AppendDigits(text, rest / (3600 * TicksPerSecond), 2);
    rest %= 3600 * TicksPerSecond;
    text += ':';
    AppendDigits(text, rest / (60 * TicksPerSecond), 2);
    rest %= 60 * TicksPerSecond;
    text += ':';
    AppendDigits(text, rest / TicksPerSecond, 2);
    std::int64_t fraction = rest % TicksPerSecond;
    if (fraction != 0) {
        // Trailing zeros are dropped along with their places, leading ones stay: 50000 ticks
        // shrink to 5 with width 3 and print as ".005".
        int width = 7;
        while (fraction % 10 == 0) {
            fraction /= 10;
            --width;
        }
        text += '.';
        AppendDigits(text, fraction, width);
    }
    if (kind_ == DateTimeKind::Utc) {
        text += 'Z';
    } else if (kind_ == DateTimeKind::Local) {
        const std::int64_t offset = LocalOffsetTicks(ticks_ - LocalOffsetTicks(ticks_));
        // The sign is printed separately, so the digits come from the absolute value: 210 minutes
        // behind UTC gives "-03:30".
        const std::int64_t minutes = (offset < 0 ? -offset : offset) / (60 * TicksPerSecond);
        text += offset < 0 ? '-' : '+';
        AppendDigits(text, minutes / 60, 2);
        text += ':';
        AppendDigits(text, minutes % 60, 2);
    }
    return text;
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    std::size_t at = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!ReadDigits(text, at, 4, year) || !Expect(text, at, '-') || !ReadDigits(text, at, 2, month) ||
        !Expect(text, at, '-') || !ReadDigits(text, at, 2, day)) {
        return std::nullopt;
    }
    std::int64_t fraction = 0;
    // A date alone is accepted and means midnight; after a 'T', hours and minutes are required and
    // seconds optional.
    if (Expect(text, at, 'T')) {
        if (!ReadDigits(text, at, 2, hour) || !Expect(text, at, ':') || !ReadDigits(text, at, 2, minute)) {
            return std::nullopt;
        }
        if (Expect(text, at, ':') && !ReadDigits(text, at, 2, second)) {
            return std::nullopt;
        }
        if (Expect(text, at, '.')) {
            int digits = 0;
            while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
                // Digits past the seventh are skipped without rounding. Shorter fractions are
                // filled up below, so ".25" becomes 2500000 ticks.
                if (digits < 7) {
                    fraction = fraction * 10 + (text[at] - '0');
                    ++digits;
                }
                ++at;
            }
            if (digits == 0) {
                return std::nullopt;
            }
            for (; digits < 7; ++digits) {
                fraction *= 10;
            }
        }
    }
    // The month has to be tested before DaysInMonth, which uses it as an array index.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 ||
        minute > 59 || second > 59) {
        return std::nullopt;
    }
    const DateTime plain =
        FromParts(year, month, day, hour, minute, second, DateTimeKind::Unspecified, fraction);
    if (at == text.size()) {
        return plain;
    }
    if (Expect(text, at, 'Z')) {
        return at == text.size() ? std::optional(DateTime(plain.ticks_, DateTimeKind::Utc)) : std::nullopt;
    }
    // Noted before Expect consumes the sign.
    const bool negative = at < text.size() && text[at] == '-';
    int offsetHours = 0, offsetMinutes = 0;
    if (!(Expect(text, at, '+') || Expect(text, at, '-')) || !ReadDigits(text, at, 2, offsetHours) ||
        !Expect(text, at, ':') || !ReadDigits(text, at, 2, offsetMinutes) || at != text.size() ||
        offsetHours > 14 || offsetMinutes > 59) {
        return std::nullopt;
    }
    const std::int64_t offset = (offsetHours * 60LL + offsetMinutes) * 60LL * TicksPerSecond;
    // The offset is taken off to reach UTC, so 12:00+02:00 is 10:00 UTC; the result is then given
    // in the local zone, not the one written in the text.
    const std::int64_t utc = plain.ticks_ - (negative ? -offset : offset);
    if (!ValidTicks(utc)) {
        return std::nullopt;
    }
    return DateTime(utc, DateTimeKind::Utc).ToLocalTime();
}

void DateTime::SetOffsetProvider(OffsetProvider provider) {
    Provider() = std::move(provider);
}

std::int64_t DateTime::LocalOffsetTicks(std::int64_t utcTicks) {
    const OffsetProvider& provider = Provider();
    // Setting an empty provider brings the system's offset back.
    return provider ? provider(utcTicks) : SystemOffsetTicks(utcTicks);
}

} // namespace vyr
