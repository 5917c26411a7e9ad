#pragma once

#include <string>

namespace vyr {

// A polling timer: asked whether it is done, it latches once its due time has passed. Runs on the
// engine's time since start.
class Timer {
public:
    Timer() = default;
    explicit Timer(float aDuration) : duration(aDuration) {}
    // autoStart: a stopped timer reports done, so a polling caller acts on its first check.
    Timer(float aDuration, bool autoStart) : duration(aDuration), notStartedValue(autoStart) {}
    Timer(const Timer&) = default;
    Timer& operator=(const Timer&) = default;
    virtual ~Timer() = default;

    virtual float CurrentTime() const;
    virtual void Start();
    // As Start for aDuration; duration itself stays.
    void StartOnce(float aDuration);
    void Stop();

    bool IsRunning() const;
    bool IsDone();
    // How far now lies between start and end, in [0, 1]; 0 while stopped.
    float LerpValue() const;
    explicit operator bool() { return IsDone(); }
    explicit operator float() const { return LerpValue(); }

    // The remaining seconds with `precision` decimals, then extra (negative once due).
    std::string ToString(int precision, const std::string& extra) const;

    template <class V>
    void Visit(V& v) {
        v("duration", duration);
        v("start", start);
        v("end", end);
        v("done", done);
        v("notStartedValue", notStartedValue);
    }

    float duration = 1.0f;
    float start = -1.0f;
    float end = -1.0f;
    bool done = false;
    bool notStartedValue = false;

protected:
    // False while the clock is missing: the timer then answers as if stopped.
    virtual bool HasClock() const { return true; }
};

} // namespace vyr
