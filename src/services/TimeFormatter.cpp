/*
 * Builds display text from spans and second counts. For a span, Template picks a form, Fill puts
 * the span's parts into its numbered places, and Format logs a form that Fill refuses and gives
 * "-" instead. ToCountdown and FloatToTime use no form: they round the seconds up and carry a
 * resulting 60 into the minutes. ToTimeFormat replaces letter marks instead and cuts fractions of
 * a second off. Nothing is kept between calls.
 */
#include "services/TimeFormatter.h"

#include "game/AppContext.h"
#include "lib/DevLog.h"
#include "services/LocalizationChange.h"
#include "services/TimeFormatting.h"

#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <optional>

namespace vyr {

namespace {
using Days = std::chrono::duration<std::int64_t, std::ratio<86400>>;

// The decimal digits of the magnitude at `at`, which has room for 20; the end. Countdowns are written every
// frame: their fields are one or two digits.
char* PutDigits(char* at, std::uint64_t magnitude) {
    // Numbers below 100 skip the general conversion: 7 writes one digit, 42 writes '4' and then
    // '2'.
    if (magnitude < 100) {
        if (magnitude >= 10) {
            *at++ = static_cast<char>('0' + magnitude / 10);
        }
        *at++ = static_cast<char>('0' + magnitude % 10);
        return at;
    }
    // The largest 64-bit value, 18446744073709551615, has 20 digits, so the conversion cannot run
    // out of room.
    return std::to_chars(at, at + 20, magnitude).ptr;
}

std::uint64_t Magnitude(std::int64_t value) {
    // Subtracting in unsigned arithmetic also works for the smallest value: -9223372036854775808
    // gives 9223372036854775808, where a signed negation would overflow.
    return value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

// Appends the number with at least `width` digits (leading zeros after any sign).
void AppendPadded(std::string& out, std::int64_t value, std::size_t width) {
    std::array<char, 20> digits{};
    const auto count = static_cast<std::size_t>(PutDigits(digits.data(), Magnitude(value)) - digits.data());
    if (value < 0) {
        out.push_back('-');
    }
    // The width counts digits without the sign: -5 at width 2 gives "-05". Longer numbers are not
    // cut, so 123 at width 2 stays "123".
    if (count < width) {
        out.append(width - count, '0');
    }
    out.append(digits.data(), count);
}

// As AppendPadded for a width of 0 or 2, written at `at` (room for 21); the end.
char* PutField(char* at, std::int64_t value, bool twoDigits) {
    const std::uint64_t magnitude = Magnitude(value);
    if (value < 0) {
        *at++ = '-';
    }
    // The extra zero goes only before a single digit, so the longest result is still a sign and 20
    // digits.
    if (twoDigits && magnitude < 10) {
        *at++ = '0';
    }
    return PutDigits(at, magnitude);
}

// Fills "{n}" and "{n:000}" (n from 0 to 5) with the values; "{{" and "}}" are plain braces. None for any
// other form.
std::optional<std::string> Fill(std::string_view form, const std::array<std::int64_t, 6>& values) {
    std::string out;
    out.reserve(form.size() + 8);
    for (std::size_t i = 0; i < form.size(); ++i) {
        const char c = form[i];
        // A field's own closing brace is skipped below, so a '}' met here stands outside a field
        // and must be doubled.
        if (c == '}') {
            if (i + 1 < form.size() && form[i + 1] == '}') {
                out.push_back('}');
                ++i;
                continue;
            }
            return std::nullopt;
        }
        if (c != '{') {
            out.push_back(c);
            continue;
        }
        // Tested before a field is read, so "{{0}}" gives the text "{0}" and not a value.
        if (i + 1 < form.size() && form[i + 1] == '{') {
            out.push_back('{');
            ++i;
            continue;
        }
        const std::size_t close = form.find('}', i);
        // Refuses a field that is never closed, and the empty "{}".
        if (close == std::string_view::npos || close == i + 1) {
            return std::nullopt;
        }
        const std::string_view inside = form.substr(i + 1, close - i - 1);
        const std::size_t colon = inside.find(':');
        // Without a colon the position is npos, so this takes the whole inside and the width stays
        // 0, which means no padding.
        const std::string_view number = inside.substr(0, colon);
        std::size_t width = 0;
        if (colon != std::string_view::npos) {
            const std::string_view zeros = inside.substr(colon + 1);
            // Only zeros may follow the colon: "{5:00}" has width 2, while "{0:}" and "{0:0.0}"
            // are refused.
            if (zeros.empty() || zeros.find_first_not_of('0') != std::string_view::npos) {
                return std::nullopt;
            }
            width = zeros.size();
        }
        // One digit from 0 to 5 also keeps the index below inside the six values.
        if (number.size() != 1 || number[0] < '0' || number[0] > '5') {
            return std::nullopt;
        }
        AppendPadded(out, values[static_cast<std::size_t>(number[0] - '0')], width);
        // Continues from the closing brace, which the loop's own step then passes.
        i = close;
    }
    return out;
}

constexpr double secondsPerHour = 3600.0;
} // namespace

std::string TimeFormatter::Format(TimeSpan remaining, bool HHMMSS) {
    const AppContext* app = AppContext::Current();
    if (app == nullptr) {
        return "-";
    }
    return Format(app->TimeFormats(), remaining, HHMMSS);
}

std::string_view TimeFormatter::Template(const TimeFormatting& formats, TimeSpan remaining, bool HHMMSS,
                                         std::string& localized) {
    // The long form is taken for a span of any length and leaves `localized` untouched.
    if (HHMMSS) {
        return formats.formatHHMMSS;
    }
    // By the totals: picking by the components would show 1 day 5 hours as "5 hours".
    const std::string* term = nullptr;
    const std::string* numeric = nullptr;
    // The casts drop fractions: 47 h 59 min counts as one whole day and so takes the hours form,
    // and the days form starts at exactly 48 h.
    if (std::chrono::duration_cast<Days>(remaining).count() >= 2) {
        term = &formats.sourceStringDays;
        numeric = &formats.formatDays;
    } else if (std::chrono::duration_cast<std::chrono::hours>(remaining).count() >= 2) {
        term = &formats.sourceStringHours;
        numeric = &formats.formatHours;
    } else {
        return formats.formatMinutesSeconds;
    }
    // The numeric form goes into the translated term before any number is known. Fill then reads
    // the combined text, so braces in a translation follow the same rules as those in a form.
    localized = LocalizationChange::ReplaceValueToken(LocalizationChange::Translate(*term), *numeric);
    // The view returned points into the caller's string, which must stay alive and unchanged while
    // the view is used.
    return localized;
}

std::string TimeFormatter::Format(const TimeFormatting& formats, TimeSpan remaining, bool HHMMSS) {
    using std::chrono::duration_cast;
    // Declared outside the call because `form` may point into it until Fill is done and the error
    // is logged.
    std::string localized;
    const std::string_view form = Template(formats, remaining, HHMMSS, localized);
    // For 90061 seconds the totals are 25 hours, 1501 minutes and 90061 seconds, so Fill gets 1
    // day, hour 1, 25 total hours, minute 1, 1501 total minutes and second 1.
    const std::int64_t totalHours = duration_cast<std::chrono::hours>(remaining).count();
    const std::int64_t totalMinutes = duration_cast<std::chrono::minutes>(remaining).count();
    const std::int64_t totalSeconds = duration_cast<std::chrono::seconds>(remaining).count();
    // Whole totals: a fractional total rounded to its unit would show 3 h 45 min as 04:45:00.
    std::optional<std::string> text =
        Fill(form, {duration_cast<Days>(remaining).count(), totalHours % 24, totalHours, totalMinutes % 60,
                    totalMinutes, totalSeconds % 60});
    if (!text) {
        DevLog::LogError(nullptr,
                         "[TimeFormatter] The time form '" + std::string(form) + "' cannot be filled");
        return "-";
    }
    // Moved out, because returning the optional's content directly would copy the string.
    return std::move(*text);
}

std::string TimeFormatter::ToCountdown(double seconds, bool canBecomeNegative) {
    if (seconds < 0.0 && !canBecomeNegative) {
        return "0:00";
    }
    // The magnitude is split and the sign written separately, so a negative time rounds away from
    // zero: -124.2 gives "-2:05".
    const double value = std::abs(seconds);
    auto hours = static_cast<std::int64_t>(std::floor(value / secondsPerHour));
    // For 3725.5 the hour leaves 125.5, which is 2 minutes and 5.5 seconds, and the text becomes
    // "1:02:06".
    const double rest = value - static_cast<double>(hours) * secondsPerHour;
    auto minutes = static_cast<std::int64_t>(std::floor(rest / 60.0));
    auto secs = static_cast<std::int64_t>(std::ceil(rest - static_cast<double>(minutes) * 60.0));
    // Rounding up can reach a full minute: 59.5 gives 0 minutes and 60 seconds, shown as "1:00".
    if (secs >= 60) {
        ++minutes;
        secs -= 60;
    }
    // Must follow the carry of the seconds: 3599.5 first becomes 60 minutes and only here 1 hour,
    // shown as "1:00:00".
    if (minutes >= 60) {
        ++hours;
        minutes -= 60;
    }
    // Put together in place and made a string once: a sign and three fields of at most 21 characters.
    std::array<char, 72> text{};
    char* at = text.data();
    if (seconds < 0.0) {
        *at++ = '-';
    }
    // Minutes are padded only behind an hour: "5:07", but "1:05:07".
    if (hours > 0) {
        at = PutField(at, hours, false);
        *at++ = ':';
        at = PutField(at, minutes, true);
    } else {
        at = PutField(at, minutes, false);
    }
    *at++ = ':';
    at = PutField(at, secs, true);
    return {text.data(), at};
}

std::string TimeFormatter::ToCountdown(TimeSpan remaining, bool canBecomeNegative) {
    // The fraction of a second survives the conversion, so one tick over five seconds already
    // shows "0:06".
    return ToCountdown(std::chrono::duration<double>(remaining).count(), canBecomeNegative);
}

std::string TimeFormatter::FloatToTime(double seconds) {
    auto minutes = static_cast<std::int64_t>(std::floor(seconds / 60.0));
    auto secs = static_cast<std::int64_t>(std::ceil(seconds - static_cast<double>(minutes) * 60.0));
    // The same carry as in ToCountdown, 119.5 giving "2:00", but the minutes may pass 59 because
    // no hour is split off.
    if (secs >= 60) {
        ++minutes;
        secs -= 60;
    }
    std::string text;
    AppendPadded(text, minutes, 0);
    text.push_back(':');
    AppendPadded(text, secs, 2);
    return text;
}

std::string TimeFormatter::ToTimeFormat(double seconds, std::string format, bool canBecomeNegative) {
    if (seconds < 0.0 && !canBecomeNegative) {
        seconds = 0.0;
    }
    // A span from seconds keeps whole milliseconds; its components carry the span's sign.
    const auto span = std::chrono::milliseconds(std::llround(seconds * 1000.0));
    // Fractions are dropped here, not rounded up: 59.9 seconds show as 59, where ToCountdown gives
    // "1:00".
    const std::int64_t totalSeconds = std::chrono::duration_cast<std::chrono::seconds>(span).count();
    // Whole days are lost: 90000 seconds are 25 hours and give hour 1.
    const std::int64_t hour = (totalSeconds / 3600) % 24;
    const std::int64_t minute = (totalSeconds / 60) % 60;
    const std::int64_t second = totalSeconds % 60;
    // The forms the game's timers show every frame, put together directly: the same text as the
    // replacements below give them.
    if (format == "mm:SS" || format == "hh:MM:SS") {
        std::string text;
        text.reserve(format.size() + 4);
        // The length tells the two forms apart. 3725 seconds give "1:02:05" with the hour and
        // "2:05" without it.
        if (format.size() == 8) {
            AppendPadded(text, hour, 0);
            text.push_back(':');
            AppendPadded(text, minute, 2);
        } else {
            AppendPadded(text, minute, 0);
        }
        text.push_back(':');
        AppendPadded(text, second, 2);
        return text;
    }
    // Edits the by-value `format` itself. Each search resumes behind the inserted digits, so the
    // loop moves on to the next mark.
    const auto replaceAll = [&format](std::string_view mark, std::int64_t value, std::size_t width) {
        std::string text;
        AppendPadded(text, value, width);
        for (std::size_t at = format.find(mark); at != std::string::npos;
             at = format.find(mark, at + text.size())) {
            format.replace(at, mark.size(), text);
        }
    };
    replaceAll("hh", hour, 0);
    replaceAll("mm", minute, 0);
    replaceAll("ss", second, 0);
    replaceAll("MM", minute, 2);
    replaceAll("SS", second, 2);
    return format;
}

} // namespace vyr
