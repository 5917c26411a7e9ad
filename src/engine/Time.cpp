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
    double fixedTime = 0.0;
    double levelLoadTime = 0.0;
    float timeScale = 1.0f;
    std::int64_t frameCount = 0;
    bool inFixedTimeStep = false;
};

TimeState& State() {
    static TimeState state;
    return state;
}

} // namespace

float Time::deltaTime() {
    return State().inFixedTimeStep ? State().fixedDeltaTime : State().deltaTime;
}
float Time::unscaledDeltaTime() {
    return State().unscaledDeltaTime;
}
float Time::fixedDeltaTime() {
    return State().fixedDeltaTime;
}
float Time::maximumDeltaTime() {
    return State().maximumDeltaTime;
}
double Time::time() {
    return State().inFixedTimeStep ? State().fixedTime : State().time;
}
double Time::unscaledTime() {
    return State().unscaledTime;
}
double Time::realtimeSinceStartup() {
    return State().realtime;
}
double Time::fixedTime() {
    return State().fixedTime;
}
double Time::timeSinceLevelLoad() {
    return State().time - State().levelLoadTime;
}
bool Time::inFixedTimeStep() {
    return State().inFixedTimeStep;
}
float Time::timeScale() {
    return State().timeScale;
}
std::int64_t Time::frameCount() {
    return State().frameCount;
}

void Time::SetTimeScale(float scale) {
    State().timeScale = std::max(0.0f, scale);
}
void Time::SetFixedDeltaTime(float step) {
    State().fixedDeltaTime = std::max(0.0001f, step);
}
void Time::SetMaximumDeltaTime(float seconds) {
    State().maximumDeltaTime = std::max(0.0001f, seconds);
}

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

void Time::BeginFixedStep() {
    TimeState& s = State();
    s.fixedTime += s.fixedDeltaTime;
    s.inFixedTimeStep = true;
}

void Time::EndFixedStep() {
    State().inFixedTimeStep = false;
}

void Time::MarkLevelLoaded() {
    State().levelLoadTime = State().time;
}

void Time::AddRealtime(double seconds) {
    if (seconds > 0.0) {
        State().realtime += seconds;
    }
}

void Time::Reset() {
    State() = TimeState{};
}

} // namespace engine
