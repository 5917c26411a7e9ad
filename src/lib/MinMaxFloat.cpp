/*
 * Draws from a float range and turns a value into its fraction of it.
 */
#include "lib/MinMaxFloat.h"

#include "engine/Random.h"

namespace vyr {

namespace {

float Clamp01(float t) {
    return t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
}

} // namespace

float MinMaxFloat::GetRandom() const {
    return engine::Random::Range(min, max);
}

float MinMaxFloat::InverseLerp(float t) const {
    if (min == max) {
        return 0.0f;
    }
    // From 2 to 6, 5 gives 0.75.
    return Clamp01((t - min) / (max - min));
}

} // namespace vyr
