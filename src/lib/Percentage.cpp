#include "lib/Percentage.h"

#include "engine/Random.h"

#include <cmath>

namespace vyr {

std::int32_t Percentage::Percent() const {
    return static_cast<std::int32_t>(std::nearbyint(chance * MaxPercentage()));
}

void Percentage::Percent(std::int32_t percent) {
    chance = static_cast<float>(percent) / MaxPercentage();
}

bool Percentage::Test() const {
    // A certain chance passes even when the draw is exactly 1.
    if (chance >= 1.0f) {
        return true;
    }
    return engine::Random::Value() * 100.0f < chance * MaxPercentage();
}

} // namespace vyr
