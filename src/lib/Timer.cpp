/*
 * Stores absolute start and end times and compares them with the clock when asked, so nothing has
 * to run per frame. A negative start marks a stopped timer.
 */
#include "lib/Timer.h"

#include "engine/Time.h"
#include "lib/TextFormat.h"

namespace vyr {

float Timer::CurrentTime() const {
    return static_cast<float>(engine::Time::time());
}

void Timer::Start() {
    StartOnce(duration);
}

void Timer::StartOnce(float aDuration) {
    start = CurrentTime();
    end = start + aDuration;
    done = false;
}

void Timer::Stop() {
    start = -1.0f;
    end = -1.0f;
    done = false;
}

bool Timer::IsRunning() const {
    return HasClock() && start >= 0.0f;
}

bool Timer::IsDone() {
    if (!HasClock()) {
        return notStartedValue;
    }
    if (done) {
        return true;
    }
    if (start < 0.0f) {
        return notStartedValue;
    }
    // The comparison is strict: at exactly the end time the timer is not yet done.
    if (end < CurrentTime()) {
        done = true;
    }
    return done;
}

float Timer::LerpValue() const {
    // Equal start and end would make the division below divide by zero.
    if (!IsRunning() || start == end) {
        return 0.0f;
    }
    const float t = (CurrentTime() - start) / (end - start);
    return t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
}

std::string Timer::ToString(int precision, const std::string& extra) const {
    // A precision of 2 builds "{0:F2}{1}".
    const std::string format = "{0:F" + std::to_string(precision) + "}{1}";
    return TextFormat::Format(format, end - CurrentTime(), extra);
}

} // namespace vyr
