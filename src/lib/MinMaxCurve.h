#pragma once

#include "engine/AnimationCurve.h"

namespace vyr {

// A range whose two ends are curves over the same input.
class MinMaxCurve {
public:
    static constexpr const char* RecordName = "MinMaxCurve";

    // Both curves at lerpMinMax, then a random float between the two results, both included.
    float GetRandom(float lerpMinMax) const;

    template <class V>
    void Visit(V& v) {
        v("min", min);
        v("max", max);
    }

    engine::AnimationCurve min;
    engine::AnimationCurve max;
};

} // namespace vyr
