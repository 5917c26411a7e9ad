#pragma once

#include "engine/MonoBehaviour.h"
#include "lib/TypedEvents.h"

namespace vyr {

// Turns a current value and a maximum into a 0..1 fraction for designer hooks.
class UITimer : public engine::MonoBehaviour {
public:
    float max = 0.0f;
    float current = 0.0f;
    FloatEvent onLerpChange;

    float Max() const { return max; }
    void SetMax(float value);
    float Current() const { return current; }
    void SetCurrent(float value);
    // Where current lies between 0 and max, clamped to 0..1; 0 when max is 0.
    float LerpValue() const;
};

} // namespace vyr
