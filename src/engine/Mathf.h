#pragma once

namespace engine {

// Float helpers with the engine's conventions (approximate equality, clamped interpolation).
struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    // The literal the game's angle code has always used (one float step above 180.0f / PI).
    static constexpr float Rad2Deg = 57.29578f;
    // The smallest positive float (a denormal), as the engine's approximate equality uses it.
    static constexpr float Epsilon = 1.401298e-45f;

    // Equal within a millionth of the larger magnitude (or a few Epsilon near zero).
    static bool Approximately(float a, float b);
    static float Clamp(float value, float min, float max);
    static float Clamp01(float value);
    // t is clamped to [0, 1].
    static float Lerp(float a, float b, float t);
    static float LerpUnclamped(float a, float b, float t);
    // Where value lies between a and b, clamped to [0, 1]; 0 when a equals b.
    static float InverseLerp(float a, float b, float value);
    static float MoveTowards(float current, float target, float maxDelta);
};

} // namespace engine
