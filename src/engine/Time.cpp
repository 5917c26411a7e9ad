/*
 * Advances the clock: BeginFrame moves the frame times once per frame, and each BeginFixedStep
 * needs its EndFixedStep, since deltaTime and time read the fixed values in between.
 */
#include "engine/Time.h"

#include <algorithm>

namespace engine {

void Time::SetTimeScale(float scale) {
    state_.timeScale = std::max(0.0f, scale);
}
void Time::SetFixedDeltaTime(float step) {
    state_.fixedDeltaTime = std::max(0.0001f, step);
}
void Time::SetMaximumDeltaTime(float seconds) {
    state_.maximumDeltaTime = std::max(0.0001f, seconds);
}

void Time::BeginFrame(float unscaledFrameTime) {
    State& s = state_;
    // With the default maximum, a 1 second frame at scale 0.5 adds about 0.333 to unscaledTime and
    // 0.167 to time, but the full 1 to realtime.
    const float clamped = std::clamp(unscaledFrameTime, 0.0f, s.maximumDeltaTime);
    s.unscaledDeltaTime = clamped;
    s.deltaTime = clamped * s.timeScale;
    s.unscaledTime += clamped;
    s.realtime += unscaledFrameTime < 0.0f ? 0.0f : unscaledFrameTime;
    s.time += s.deltaTime;
    ++s.frameCount;
}

void Time::BeginFixedStep() {
    state_.fixedTime += state_.fixedDeltaTime;
    state_.inFixedTimeStep = true;
}

void Time::EndFixedStep() {
    state_.inFixedTimeStep = false;
}

void Time::MarkLevelLoaded() {
    state_.levelLoadTime = state_.time;
}

void Time::AddRealtime(double seconds) {
    if (seconds > 0.0) {
        state_.realtime += seconds;
    }
}

void Time::Reset() {
    state_ = State{};
}

} // namespace engine
