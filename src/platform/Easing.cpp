/*
 * Turns a progress value into eased progress for one chosen curve. Evaluate clamps the input and
 * switches on the curve; the file-local helpers hold mostly the "in" shapes, and Out and InOut
 * derive the mirrored and two-sided forms from them. Bounce goes the other way: its "out" shape is
 * written out and the "in" shape mirrors it. Nothing is stored between calls.
 */
#include "platform/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

constexpr float pi = std::numbers::pi_v<float>;
constexpr float back = 1.70158f;

// Four parabolas joined end to end. Since n equals d * d, each piece meets the next at height 1:
// at t = 1/d the first gives 1, and the second gives 0.25 + 0.75 = 1. Changing one constant alone
// breaks the joins.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) {
        return n * t * t;
    }
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Runs the curve at double speed and half height, then its mirror image. With InQuad, 0.25 gives
// 0.125 and 0.75 gives 0.875.
float InOut(float t, float (*in)(float)) {
    return t < 0.5f ? in(2.0f * t) * 0.5f : 1.0f - in(2.0f - 2.0f * t) * 0.5f;
}

float InQuad(float t) {
    return t * t;
}
float InCubic(float t) {
    return t * t * t;
}
float InQuart(float t) {
    return t * t * t * t;
}
float InExpo(float t) {
    // The power alone gives 2^-10 at 0, about 0.001, so the start is pinned to 0.
    return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f);
}
float InBack(float t) {
    // Dips below 0 first: t = 0.5 gives about -0.088.
    return (back + 1.0f) * t * t * t - back * t * t;
}
float InElastic(float t) {
    if (t <= 0.0f || t >= 1.0f) {
        return t <= 0.0f ? 0.0f : 1.0f;
    }
    return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * (2.0f * pi / 3.0f));
}
float InBounce(float t) {
    return 1.0f - OutBounce(1.0f - t);
}

float Out(float t, float (*in)(float)) {
    return 1.0f - in(1.0f - t);
}

} // namespace

float Easing::Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1.0f - std::cos(t * pi * 0.5f);
    case Ease::OutSine:
        return std::sin(t * pi * 0.5f);
    case Ease::InOutSine:
        return -(std::cos(pi * t) - 1.0f) * 0.5f;
    case Ease::InQuad:
        return InQuad(t);
    case Ease::OutQuad:
        return Out(t, InQuad);
    case Ease::InOutQuad:
        return InOut(t, InQuad);
    case Ease::InCubic:
        return InCubic(t);
    case Ease::OutCubic:
        return Out(t, InCubic);
    case Ease::InOutCubic:
        return InOut(t, InCubic);
    case Ease::InQuart:
        return InQuart(t);
    case Ease::OutQuart:
        return Out(t, InQuart);
    case Ease::InOutQuart:
        return InOut(t, InQuart);
    case Ease::InExpo:
        return InExpo(t);
    case Ease::OutExpo:
        return Out(t, InExpo);
    case Ease::InOutExpo:
        return InOut(t, InExpo);
    case Ease::InBack:
        return InBack(t);
    case Ease::OutBack:
        return Out(t, InBack);
    case Ease::InOutBack:
        return InOut(t, InBack);
    case Ease::InElastic:
        return InElastic(t);
    case Ease::OutElastic:
        return Out(t, InElastic);
    case Ease::InOutElastic:
        return InOut(t, InElastic);
    case Ease::InBounce:
        return InBounce(t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        return InOut(t, InBounce);
    }
    // Reached only by a value outside the enumerators, which is then treated as linear.
    return t;
}

} // namespace platform
