/*
 * Draws from, clamps to and interpolates over an integer range, keeping results valid even at the
 * limits of 32-bit integers.
 */
#include "lib/MinMaxInt.h"

#include "engine/Random.h"

#include <cmath>
#include <limits>

namespace vyr {

std::int32_t MinMaxInt::GetRandom() const {
    return engine::Random::Range(min, max);
}

std::int32_t MinMaxInt::GetRandomInclusive() const {
    if (max < std::numeric_limits<std::int32_t>::max()) {
        // The upper end is excluded, so 1 to 6 is drawn as Range(1, 7).
        return engine::Random::Range(min, max + 1);
    }
    if (min > std::numeric_limits<std::int32_t>::min()) {
        // max + 1 does not exist: shift the range down by one.
        return engine::Random::Range(min - 1, max) + 1;
    }
    // The range spans every 32-bit value, so a raw draw needs no scaling.
    return static_cast<std::int32_t>(engine::Random::Shared().NextUInt());
}

std::int32_t MinMaxInt::Clamp(std::int32_t v) const {
    if (v < min) {
        return min;
    }
    if (v > max) {
        return max;
    }
    return v;
}

std::int32_t MinMaxInt::Lerp(float t) const {
    const float fmin = static_cast<float>(min);
    const float fmax = static_cast<float>(max);
    const double rounded = static_cast<double>(std::nearbyint(fmin - fmin * t + fmax * t));
    if (std::isnan(rounded) || rounded <= static_cast<double>(min)) {
        return min;
    }
    // As a float, a max of 2147483647 becomes 2147483648, which the cast below could not hold;
    // returning max here avoids it.
    if (rounded >= static_cast<double>(max)) {
        return max;
    }
    return static_cast<std::int32_t>(rounded);
}

} // namespace vyr
