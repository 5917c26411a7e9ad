#pragma once

#include "engine/AnimationCurve.h"

#include <vector>

namespace vyr {

// A curve whose values are multiplied by a scale.
class ScaledCurve {
public:
    static constexpr const char* RecordName = "ScaledCurve";

    // A straight line from 1 at time 0 to 0 at time 1.
    ScaledCurve();
    explicit ScaledCurve(std::vector<engine::Keyframe> keyframes);
    ScaledCurve(float firstValue, float secondTime, float secondValue);

    // The time of the last key (0 without keys).
    float EndTime() const;
    float Evaluate(float time) const { return curve.Evaluate(time) * scale; }

    template <class V>
    void Visit(V& v) {
        v("scale", scale);
        v("curve", curve);
    }

    float scale = 1.0f;
    engine::AnimationCurve curve;
};

} // namespace vyr
