#pragma once

namespace vyr {

// A float range; random draws include both ends.
class MinMaxFloat {
public:
    static constexpr const char* RecordName = "MinMaxFloat";

    MinMaxFloat() = default;
    MinMaxFloat(float aMin, float aMax) : min(aMin), max(aMax) {}

    float GetRandom() const;
    explicit operator float() const { return GetRandom(); }

    float Clamp(float v) const { return v < min ? min : (v > max ? max : v); }
    // t is limited to [0, 1]. Inline: stats are grown through it many times a frame.
    float Lerp(float t) const { return min + (max - min) * (t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t)); }
    // Where t lies between min and max, limited to [0, 1]; 0 when they are equal.
    float InverseLerp(float t) const;
    bool CheckBounds(float check) const { return min <= check && check <= max; }

    template <class V>
    void Visit(V& v) {
        v("min", min);
        v("max", max);
    }

    float min = 0.0f;
    float max = 0.0f;
};

// A float setting with its bounds.
class FloatSetting : public MinMaxFloat {
public:
    static constexpr const char* RecordName = "FloatSetting";

    FloatSetting() = default;
    FloatSetting(float aStart, float aMin, float aMax) : MinMaxFloat(aMin, aMax), start(aStart) {}

    // start limited to [min, max].
    float Start() const { return Clamp(start); }
    float Min() const { return min; }
    float Max() const { return max; }
    // start as stored, not limited.
    explicit operator float() const { return start; }
    float GetLerp(float size) const { return InverseLerp(size); }

    template <class V>
    void Visit(V& v) {
        MinMaxFloat::Visit(v);
        v("start", start);
    }

    float start = 1.0f;
};

} // namespace vyr
