/*
 * Draws a random float between two curves read at one input.
 */
#include "lib/MinMaxCurve.h"

#include "engine/Random.h"

namespace vyr {

float MinMaxCurve::GetRandom(float lerpMinMax) const {
    return engine::Random::Range(min.Evaluate(lerpMinMax), max.Evaluate(lerpMinMax));
}

} // namespace vyr
