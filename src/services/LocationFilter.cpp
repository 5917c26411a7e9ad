/*
 * Turns the device's offset from UTC into an inside or outside verdict. Start measures the offset
 * first and then, with autoStart, checks the target zone against it. The filter's state gathers
 * the results of all checks, while each zone keeps only its own.
 */
#include "services/LocationFilter.h"

#include "lib/DateTime.h"
#include "lib/DevLog.h"
#include "platform/DeviceClock.h"

#include <utility>

namespace vyr {

// With the default ranges an offset of -5 is inside through the first, 13 through the second, and
// 1 is outside.
void LocationFilter::DetectZone::CheckTimeZone(int offset) {
    state = timeZone1.CheckBounds(offset) || timeZone2.CheckBounds(offset) ? LocationTargetStatus::Inside
                                                                           : LocationTargetStatus::Outside;
}

void LocationFilter::Start() {
    UpdateTimeZone();
    if (autoStart) {
        CheckTimeZone(targetZone);
    }
}

void LocationFilter::UpdateTimeZone() {
    const platform::DeviceClock& clock = platform::DeviceClock::Instance();
    const std::int64_t utc = clock.UtcNowMilliseconds();
    const std::int64_t local = clock.LocalNowMilliseconds();
    LastTimezone = static_cast<int>((local - utc) / 3'600'000);
    const auto asText = [](std::int64_t ms) {
        return DateTime::FromUnixMilliseconds(ms, DateTimeKind::Utc).ToIsoText();
    };
    DevLog::Log(this, "[Location] time: " + asText(utc) + " | " + asText(local) + " | " +
                          std::to_string(LastTimezone));
}

bool LocationFilter::CheckTimeZone(DetectZone& zone) {
    zone.CheckTimeZone(LastTimezone);
    if (zone.state == LocationTargetStatus::Inside) {
        // One matching zone settles the filter's state; a later miss only replaces Idle or
        // Detecting.
        state = LocationTargetStatus::Inside;
    } else if (state == LocationTargetStatus::Idle || state == LocationTargetStatus::Detecting) {
        state = LocationTargetStatus::Outside;
    }
    return zone.state == LocationTargetStatus::Inside;
}

engine::Routine LocationFilter::CheckTarget(std::function<void(bool)> callback) {
    CheckTimeZone(targetZone);
    // The check above already leaves a verdict, so this wait finds its condition met. The callback
    // gets the filter's verdict, which an earlier zone may have made true.
    co_await engine::WaitUntil([this] { return HasVerdict(); });
    if (callback) {
        callback(Verdict());
    }
}

} // namespace vyr
