/*
 * Keeps velocity samples in a ring buffer and turns the size of their average into a moving flag.
 * Register adds a sample, then ends, starts or waits out the grace period, or calls Restart.
 */
#include "lib/AverageVelocity.h"

#include <algorithm>

namespace vyr {

void AverageVelocity::AddSample(engine::Vector3 velocity) {
    // A buffer of at least one sample, whatever the setting says.
    const int size = std::max(1, precision);
    if (static_cast<int>(velocities.size()) != size) {
        velocities.assign(static_cast<std::size_t>(size), engine::Vector3::zero());
        currentIndex = std::min(currentIndex, size - 1);
        counted = std::min(counted, size);
    }
    velocities[static_cast<std::size_t>(currentIndex)] = velocity;
    currentIndex = currentIndex + 1 >= size ? 0 : currentIndex + 1;
    if (counted < size) {
        ++counted;
    }
    engine::Vector3 sum;
    for (int i = 0; i < counted; ++i) {
        sum += velocities[static_cast<std::size_t>(i)];
    }
    // At least one sample is counted by now, so this never divides by zero.
    averagevelocity = sum / static_cast<float>(counted);
}

void AverageVelocity::Register(engine::Vector3 velocity, float timeIndex) {
    AddSample(velocity);
    velocityMagnitude = averagevelocity.magnitude();
    if (velocityMagnitude >= stoppedMoving) {
        timerFullStop = -1.0f;
        isMoving = true;
        return;
    }
    if (timeToFullStop >= 0.0f) {
        // With timeToFullStop 0.5, a first slow average at time 10 sets 10.5, and the first slow
        // one after 10.5 stops.
        if (timerFullStop < 0.0f) {
            timerFullStop = timeIndex + timeToFullStop;
            return;
        }
        if (timeIndex <= timerFullStop) {
            return;
        }
    }
    Restart();
}

void AverageVelocity::Restart() {
    // Old samples stay in the buffer but are no longer summed, as new ones overwrite it from slot
    // 0.
    counted = 0;
    currentIndex = 0;
    isMoving = false;
}

} // namespace vyr
