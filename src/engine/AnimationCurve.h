#pragma once

#include <vector>

namespace engine {

// One key of a curve: its value at a time, with the slopes on either side.
struct Keyframe {
    static constexpr const char* RecordName = "Keyframe";

    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    template <class V>
    void Visit(V& v) {
        v("time", time);
        v("value", value);
        v("inTangent", inTangent);
        v("outTangent", outTangent);
    }
};

// A curve through keys in time order, cubic Hermite between two keys (an infinite tangent holds the
// left key's value up to the next key), held at the first and last value outside their range.
class AnimationCurve {
public:
    static constexpr const char* RecordName = "AnimationCurve";

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keyframes) : keys(std::move(keyframes)) {}

    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // 0 for a curve without keys.
    float Evaluate(float time) const;
    // Inserted in time order; returns its index.
    int AddKey(Keyframe key);
    int length() const { return static_cast<int>(keys.size()); }

    template <class V>
    void Visit(V& v) {
        v("keys", keys);
    }

    std::vector<Keyframe> keys;
};

} // namespace engine
