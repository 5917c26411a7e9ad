#pragma once

#include <vector>

namespace engine {

// One key of a curve: a value at a time, with the slopes coming in and going out.
struct Keyframe {
    static constexpr const char* RecordName = "Keyframe";

    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float keyTime, float keyValue) : time(keyTime), value(keyValue) {}
    constexpr Keyframe(float keyTime, float keyValue, float in, float out)
        : time(keyTime), value(keyValue), inTangent(in), outTangent(out) {}

    template <class V>
    void Visit(V& v) {
        v("time", time);
        v("value", value);
        v("inTangent", inTangent);
        v("outTangent", outTangent);
    }
};

// A piecewise cubic curve through its keys (Hermite segments from the keys' tangents). Before the first
// key and after the last the curve holds the end value; an infinite tangent makes a step.
class AnimationCurve {
public:
    static constexpr const char* RecordName = "AnimationCurve";

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // The same two keys with flat tangents: a smooth ease in and out.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // 0 for a curve without keys.
    float Evaluate(float time) const;

    // Keeps the keys ordered by time; returns the new key's index.
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    void RemoveKey(int index);
    void MoveKey(int index, const Keyframe& key);

    const std::vector<Keyframe>& keys() const { return keys_; }
    void SetKeys(std::vector<Keyframe> keys);
    int length() const { return static_cast<int>(keys_.size()); }
    const Keyframe& operator[](int index) const { return keys_.at(static_cast<std::size_t>(index)); }

    // Settings hold a curve as its keys; the keys are put in time order after reading.
    template <class V>
    void Visit(V& v) {
        v("keys", keys_);
        SortKeys();
    }

private:
    void SortKeys();

    std::vector<Keyframe> keys_;
};

} // namespace engine
