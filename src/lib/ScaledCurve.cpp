/*
 * Builds the curve and leaves scale at 1 in each constructor.
 */
#include "lib/ScaledCurve.h"

#include <utility>

namespace vyr {

ScaledCurve::ScaledCurve() : curve(engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f)) {}

ScaledCurve::ScaledCurve(std::vector<engine::Keyframe> keyframes) : curve(std::move(keyframes)) {}

// The values (5, 2, 1) give a line from 5 at time 0 to 1 at time 2.
ScaledCurve::ScaledCurve(float firstValue, float secondTime, float secondValue)
    : curve(engine::AnimationCurve::Linear(0.0f, firstValue, secondTime, secondValue)) {}

float ScaledCurve::EndTime() const {
    const auto& keys = curve.keys();
    return keys.empty() ? 0.0f : keys.back().time;
}

} // namespace vyr
