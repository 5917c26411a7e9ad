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
    // Every test draws once, a certain one too, so that the shared sequence does not depend on the
    // chance; a certain chance passes even when the draw is exactly 1.
    const float draw = engine::Random::Value();
    if (chance >= 1.0f) {
        return true;
    }
    return draw * 100.0f < chance * MaxPercentage();
}

} // namespace vyr
