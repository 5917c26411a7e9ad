#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Routine.h"
#include "lib/MinMaxInt.h"

#include <functional>

namespace vyr {

// The application scene's time-zone filter (the application controller's `location`): it notes the
// device's whole-hour offset from UTC at start and tells whether it lies in its target zones. Nothing in
// the game reads the verdict.
class LocationFilter : public engine::MonoBehaviour {
public:
    enum class LocationTargetStatus { Idle = 0, Detecting = 1, Inside = 2, Outside = 3 };

    struct DetectZone {
        MinMaxInt timeZone1{-11, -5};
        MinMaxInt timeZone2{13, 14};
        LocationTargetStatus state = LocationTargetStatus::Idle;
        bool autoStop = true;

        // Inside when the offset lies in either range, both ends included.
        void CheckTimeZone(int offset);
    };

    bool useGPS = false;
    bool autoStart = true;
    float LastLongtitude = 0.0f;
    float LastLatitude = 0.0f;
    int LastTimezone = 0;
    LocationTargetStatus state = LocationTargetStatus::Idle;
    DetectZone targetZone;
    int runCount = 0;

    bool HasVerdict() const {
        return state == LocationTargetStatus::Inside || state == LocationTargetStatus::Outside;
    }
    bool Verdict() const { return state == LocationTargetStatus::Inside; }
    // The hours of local time minus UTC, truncated towards zero (UTC+5:30 is 5, UTC-3:30 is -3).
    void UpdateTimeZone();
    // An earlier Inside stays; answers whether the zone itself is inside.
    bool CheckTimeZone(DetectZone& zone);
    void StartLocationCheck(DetectZone& zone) { CheckTimeZone(zone); }
    bool IsWithinTargetTimeZone(DetectZone& zone) { return CheckTimeZone(zone); }
    // Checks the target zone, waits for a verdict and hands it to the callback.
    engine::Routine CheckTarget(std::function<void(bool)> callback);

protected:
    void Start() override;
};

} // namespace vyr
