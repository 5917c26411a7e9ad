#include "lib/TimeSpanSerializable.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace vyr {

TimeSpanSerializable::TimeSpanSerializable(double seconds) {
    const double milliseconds = seconds * 1000.0;
    // The platform rounds half away from zero; a span beyond its range is an error, not a wrap.
    const double rounded = std::round(milliseconds);
    if (std::isnan(rounded) ||
        std::abs(rounded) > static_cast<double>(std::numeric_limits<std::int64_t>::max() / 10'000)) {
        throw std::overflow_error("TimeSpan overflowed because the duration is too long");
    }
    ticks = static_cast<std::int64_t>(rounded) * 10'000;
}

} // namespace vyr
