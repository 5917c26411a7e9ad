#include "services/TimeFormatter.h"

#include "app/AppController.h"
#include "lib/DevLog.h"
#include "lib/TextFormat.h"
#include "services/LocalizationChange.h"
#include "services/TimeFormatting.h"

#include <chrono>
#include <cmath>

namespace vyr {

namespace {
using Days = std::chrono::duration<std::int64_t, std::ratio<86400>>;

// The localized form of the term with its value mark standing for the numeric format.
std::string LocalizedForm(const std::string& term, const std::string& numericFormat) {
    return LocalizationChange::ReplaceValueToken(LocalizationChange::Translate(term), numericFormat);
}
} // namespace

std::string TimeFormatter::Format(TimeSpan remaining, bool HHMMSS) {
    const AppController* app = AppController::Instance();
    if (app == nullptr) {
        return "-";
    }
    return Format(app->timeFormatting, remaining, HHMMSS);
}

std::string TimeFormatter::Template(const TimeFormatting& formats, TimeSpan remaining, bool HHMMSS) {
    if (HHMMSS) {
        return formats.formatHHMMSS;
    }
    if (std::chrono::duration_cast<Days>(remaining).count() > 1) {
        return LocalizedForm(formats.sourceStringDays, formats.formatDays);
    }
    if (std::chrono::duration_cast<std::chrono::hours>(remaining).count() % 24 > 1) {
        return LocalizedForm(formats.sourceStringHours, formats.formatHours);
    }
    return formats.formatMinutesSeconds;
}

std::string TimeFormatter::Format(const TimeFormatting& formats, TimeSpan remaining, bool HHMMSS) {
    using std::chrono::duration_cast;
    const std::string form = Template(formats, remaining, HHMMSS);
    const std::int64_t totalHours = duration_cast<std::chrono::hours>(remaining).count();
    const std::int64_t totalMinutes = duration_cast<std::chrono::minutes>(remaining).count();
    const std::int64_t totalSeconds = duration_cast<std::chrono::seconds>(remaining).count();
    try {
        // Whole totals: a fractional total rounded to its unit would show 3 h 45 min as 04:45:00.
        return TextFormat::Format(form, duration_cast<Days>(remaining).count(), totalHours % 24, totalHours,
                                  totalMinutes % 60, totalMinutes, totalSeconds % 60);
    } catch (const FormatException& e) {
        DevLog::LogError(nullptr, "[TimeFormatter] The time form '{0}' cannot be filled: {1}", form,
                         e.what());
        return "-";
    }
}

std::string TimeFormatter::ToCountdown(double seconds, bool canBecomeNegative) {
    if (seconds < 0.0 && !canBecomeNegative) {
        return "0:00";
    }
    const double value = std::abs(seconds);
    auto hours = static_cast<std::int64_t>(std::floor(value / 3600.0));
    const double rest = value - static_cast<double>(hours) * 3600.0;
    auto minutes = static_cast<std::int64_t>(std::floor(rest / 60.0));
    auto secs = static_cast<std::int64_t>(std::ceil(rest - static_cast<double>(minutes) * 60.0));
    if (secs >= 60) {
        ++minutes;
        secs -= 60;
    }
    if (minutes >= 60) {
        ++hours;
        minutes -= 60;
    }
    const std::string sign = seconds < 0.0 ? "-" : "";
    const std::string secondsText = TextFormat::Format("{0:00}", secs);
    if (hours > 0) {
        return sign + TextFormat::Format("{0}:{1:00}:", hours, minutes) + secondsText;
    }
    return sign + TextFormat::Format("{0}:", minutes) + secondsText;
}

std::string TimeFormatter::ToCountdown(TimeSpan remaining, bool canBecomeNegative) {
    return ToCountdown(std::chrono::duration<double>(remaining).count(), canBecomeNegative);
}

} // namespace vyr
