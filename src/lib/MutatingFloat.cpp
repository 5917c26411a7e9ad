/*
 * Moves a stored value randomly, starting each move from a fresh draw in the range. The float
 * either jumps part of the way at once or glides to a kept goal over several frames; the integer
 * is held to a maximum step.
 */
#include "lib/MutatingFloat.h"

#include "engine/Random.h"
#include "engine/Time.h"

#include <algorithm>
#include <cmath>

namespace vyr {

namespace {

float LerpClamped(float a, float b, float t) {
    const float limited = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    return a + (b - a) * limited;
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) {
        return target;
    }
    return current + (target > current ? maxDelta : -maxDelta);
}

} // namespace

float MutatingFloat::Mutate() {
    value = LerpClamped(value, range.GetRandom(), mutation);
    return value;
}

void MutatingFloat::MutateGoal() {
    newValue = LerpClamped(value, range.GetRandom(), mutation);
}

float MutatingFloat::MutateOverTime() {
    // NaN means no goal yet and never equals anything, hence its own test. The exact comparison
    // works because MoveTowards returns the target itself on arrival.
    if (std::isnan(newValue) || value == newValue) {
        MutateGoal();
    }
    value = MoveTowards(value, newValue, engine::Time::deltaTime() * speed);
    return value;
}

std::int32_t MutatingInt::Mutate() {
    const std::int64_t drawn = engine::Random::Range(range.min, range.max);
    // Widened to 64 bits so that adding or subtracting the step cannot overflow.
    const std::int64_t low = static_cast<std::int64_t>(value) - mutationStep;
    const std::int64_t high = static_cast<std::int64_t>(value) + mutationStep;
    // From 5 with step 2, a draw of 9 gives 7.
    value = static_cast<std::int32_t>(std::max(low, std::min(drawn, high)));
    return value;
}

} // namespace vyr
