#pragma once

#include <cstdint>

namespace engine {

// The engine's frame clock. The frame loop advances it; everything else only reads it.
class Time {
public:
    // Scaled length of this frame (the fixed step while a fixed step runs).
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static float maximumDeltaTime();
    static double time();         // scaled seconds since start (the fixed time while a fixed step runs)
    static double unscaledTime(); // unscaled seconds since start
    static double realtimeSinceStartup(); // unscaled and unclamped, includes time while paused
    static double fixedTime();            // scaled time of the latest fixed step
    static double timeSinceLevelLoad();   // scaled seconds since the latest single scene load
    static bool inFixedTimeStep();
    static float timeScale();
    static std::int64_t frameCount();

    // 0 stops scaled time (and with it fixed steps, scaled waits and timed calls); negative is 0.
    static void SetTimeScale(float scale);
    static void SetFixedDeltaTime(float step);
    static void SetMaximumDeltaTime(float seconds);

    // Frame loop only: starts a frame of the given unscaled length (clamped to the maximum).
    static void BeginFrame(float unscaledFrameTime);
    // Frame loop only: the span of one fixed step.
    static void BeginFixedStep();
    static void EndFixedStep();
    // Frame loop only: a single scene load has finished.
    static void MarkLevelLoaded();
    // Adds real time that passed without a frame (the application was paused).
    static void AddRealtime(double seconds);
    // Back to the state at start; tests and a new world use it.
    static void Reset();
};

} // namespace engine
