#include "engine/Time.h"

#include <algorithm>

namespace engine {

namespace {

struct TimeState {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    double realtime = 0.0;
    float timeScale = 1.0f;
    std::int64_t frameCount = 0;
};

TimeState& State() {
    static TimeState state;
    return state;
}

} // namespace

float Time::deltaTime() { return State().deltaTime; }
float Time::unscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return State().fixedDeltaTime; }
float Time::maximumDeltaTime() { return State().maximumDeltaTime; }
double Time::time() { return State().time; }
double Time::unscaledTime() { return State().unscaledTime; }
double Time::realtimeSinceStartup() { return State().realtime; }
float Time::timeScale() { return State().timeScale; }
std::int64_t Time::frameCount() { return State().frameCount; }

void Time::SetTimeScale(float scale) { State().timeScale = std::max(0.0f, scale); }
void Time::SetFixedDeltaTime(float step) { State().fixedDeltaTime = std::max(0.0001f, step); }
void Time::SetMaximumDeltaTime(float seconds) { State().maximumDeltaTime = std::max(0.0001f, seconds); }

void Time::BeginFrame(float unscaledFrameTime) {
    TimeState& s = State();
    const float clamped = std::clamp(unscaledFrameTime, 0.0f, s.maximumDeltaTime);
    s.unscaledDeltaTime = clamped;
    s.deltaTime = clamped * s.timeScale;
    s.unscaledTime += clamped;
    s.realtime += unscaledFrameTime < 0.0f ? 0.0f : unscaledFrameTime;
    s.time += s.deltaTime;
    ++s.frameCount;
}

void Time::AddRealtime(double seconds) {
    if (seconds > 0.0) {
        State().realtime += seconds;
    }
}

void Time::Reset() { State() = TimeState{}; }

} // namespace engine
