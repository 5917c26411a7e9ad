/*
 * Pushes a deadline back with each handled value and, once engine time reaches it, reports the
 * last value and resets.
 */
#include "battle/ScoreBuffer.h"

#include "engine/Time.h"

namespace vyr {

void ScoreBuffer::Reset() {
    lastValue = 0;
    timer = -1.0f;
}

bool ScoreBuffer::HandleValueCore(std::int32_t value, bool higher) {
    timer = static_cast<float>(engine::Time::time()) + timeToRest;
    return Counter::HandleValueCore(value, higher);
}

void ScoreBuffer::Update() {
    if (timer > 0.0f && static_cast<float>(engine::Time::time()) >= timer) {
        // Must come before Reset, which sets lastValue to 0.
        onRest.Invoke(lastValue);
        Reset();
    }
}

} // namespace vyr
