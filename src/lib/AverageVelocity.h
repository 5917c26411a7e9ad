#pragma once

#include "engine/Vector3.h"

#include <vector>

namespace vyr {

// Averages the last `precision` velocity samples into a moving / stopped verdict. Once the average drops
// below `stoppedMoving`, a grace period of `timeToFullStop` seconds (on the caller's clock) runs before
// the full stop, which empties the samples.
class AverageVelocity {
public:
    static constexpr const char* RecordName = "AverageVelocity";

    int precision = 10;
    float stoppedMoving = 10.0f;
    // Negative: stop on the first slow sample.
    float timeToFullStop = 0.5f;
    std::vector<engine::Vector3> velocities;
    engine::Vector3 averagevelocity;
    int counted = 0;
    int currentIndex = 0;
    // When slowing down becomes a full stop; −1 while no grace period runs.
    float timerFullStop = 0.0f;

    float VelocityMagnitude() const { return velocityMagnitude; }
    bool IsMoving() const { return isMoving; }

    void Register(engine::Vector3 velocity, float timeIndex);
    void Restart();

    template <class V>
    void Visit(V& v) {
        v("precision", precision);
        v("stoppedMoving", stoppedMoving);
        v("timeToFullStop", timeToFullStop);
    }

protected:
    void SetVelocityMagnitude(float value) { velocityMagnitude = value; }
    void SetIsMoving(bool value) { isMoving = value; }

private:
    void AddSample(engine::Vector3 velocity);

    float velocityMagnitude = 0.0f;
    bool isMoving = false;
};

} // namespace vyr
