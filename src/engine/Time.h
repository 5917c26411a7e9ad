#pragma once

#include <cstdint>

namespace engine {

// The engine's frame clock. The frame loop advances it; everything else only reads it. The reads are inline:
// scripts ask for the time and the frame's length many times a frame.
class Time {
public:
    // Scaled length of this frame (the fixed step while a fixed step runs).
    static float deltaTime() { return state_.inFixedTimeStep ? state_.fixedDeltaTime : state_.deltaTime; }
    static float unscaledDeltaTime() { return state_.unscaledDeltaTime; }
    static float fixedDeltaTime() { return state_.fixedDeltaTime; }
    static float maximumDeltaTime() { return state_.maximumDeltaTime; }
    // Scaled seconds since start (the fixed time while a fixed step runs).
    static double time() { return state_.inFixedTimeStep ? state_.fixedTime : state_.time; }
    // Unscaled seconds since start.
    static double unscaledTime() { return state_.unscaledTime; }
    // Unscaled and unclamped, includes time while paused.
    static double realtimeSinceStartup() { return state_.realtime; }
    // Scaled time of the latest fixed step.
    static double fixedTime() { return state_.fixedTime; }
    // Scaled seconds since the latest single scene load.
    static double timeSinceLevelLoad() { return state_.time - state_.levelLoadTime; }
    static bool inFixedTimeStep() { return state_.inFixedTimeStep; }
    static float timeScale() { return state_.timeScale; }
    static std::int64_t frameCount() { return state_.frameCount; }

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

private:
    struct State {
        float deltaTime = 0.0f;
        float unscaledDeltaTime = 0.0f;
        float fixedDeltaTime = 0.02f;
        float maximumDeltaTime = 1.0f / 3.0f;
        double time = 0.0;
        double unscaledTime = 0.0;
        double realtime = 0.0;
        double fixedTime = 0.0;
        double levelLoadTime = 0.0;
        float timeScale = 1.0f;
        std::int64_t frameCount = 0;
        bool inFixedTimeStep = false;
    };
    // The one clock of the process.
    static State state_;
};

inline Time::State Time::state_{};

} // namespace engine
