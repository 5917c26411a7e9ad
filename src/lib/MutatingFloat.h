#pragma once

#include "lib/MinMaxFloat.h"
#include "lib/MinMaxInt.h"

#include <cstdint>
#include <limits>

namespace vyr {

// A value that wanders randomly inside its range.
class MutatingFloat {
public:
    static constexpr const char* RecordName = "MutatingFloat";

    MutatingFloat() = default;
    MutatingFloat(float aMin, float aMax) : range(aMin, aMax) {}
    MutatingFloat(float aMin, float aMax, float aStepFactor) : range(aMin, aMax), mutation(aStepFactor) {}

    float GetValue() const { return value; }
    explicit operator float() const { return value; }

    // Moves value toward a fresh draw by the fraction mutation.
    float Mutate();
    // Picks the next goal: from value toward a fresh draw by mutation.
    void MutateGoal();
    // Once a frame: moves value toward the goal by at most frame time x speed.
    float MutateOverTime();

    template <class V>
    void Visit(V& v) {
        v("range", range);
        v("mutation", mutation);
        v("value", value);
        v("newValue", newValue);
        v("speed", speed);
    }

    MinMaxFloat range{1.0f, 1.0f};
    float mutation = 1.0f;
    float value = 0.0f;
    float newValue = std::numeric_limits<float>::quiet_NaN();
    float speed = 1.0f;
};

// An integer that steps randomly by at most mutationStep inside its range.
class MutatingInt {
public:
    MutatingInt() = default;
    MutatingInt(std::int32_t aMin, std::int32_t aMax) : range(aMin, aMax) {}
    MutatingInt(std::int32_t aMin, std::int32_t aMax, std::int32_t aMaxStep)
        : range(aMin, aMax), mutationStep(aMaxStep) {}

    std::int32_t GetValue() const { return value; }
    explicit operator std::int32_t() const { return value; }
    std::int32_t Mutate();

    template <class V>
    void Visit(V& v) {
        v("range", range);
        v("mutationStep", mutationStep);
        v("value", value);
    }

    MinMaxInt range{1, 1};
    std::int32_t mutationStep = 1;
    std::int32_t value = 0;
};

} // namespace vyr
