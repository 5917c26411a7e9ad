#pragma once

#include <cstdint>

namespace engine {

// The engine's frame clock. The frame loop advances it; everything else only reads it.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static float maximumDeltaTime();
    static double time();                // scaled seconds since start
    static double unscaledTime();        // unscaled seconds since start
    static double realtimeSinceStartup(); // unscaled, includes time while paused
    static float timeScale();
    static std::int64_t frameCount();

    static void SetTimeScale(float scale);
    static void SetFixedDeltaTime(float step);
    static void SetMaximumDeltaTime(float seconds);

    // Frame loop only: starts a frame of the given unscaled length (clamped to the maximum).
    static void BeginFrame(float unscaledFrameTime);
    // Adds real time that passed without a frame (the application was paused).
    static void AddRealtime(double seconds);
    // Back to the state at start; tests and a new world use it.
    static void Reset();
};

} // namespace engine
