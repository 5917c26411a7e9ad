#include "services/TimeFormatter.h"

#include "app/BaseAppController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vyr {

std::string TimeFormatter::Format(double secondsRemaining, bool HHMMSS) {
    if (BaseAppController::Instance() == nullptr) {
        return "-";
    }
    const long long total = static_cast<long long>(std::floor(std::max(0.0, secondsRemaining)));
    const long long hours = total / 3600;
    const long long minutes = (total / 60) % 60;
    const long long seconds = total % 60;
    char text[64];
    if (HHMMSS || hours > 0) {
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", hours, minutes, seconds);
    } else {
        std::snprintf(text, sizeof text, "%lld:%02lld", minutes, seconds);
    }
    return text;
}

} // namespace vyr
