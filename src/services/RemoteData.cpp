/*
 * Checks that decide whether a parsed timelines or wave-rewards block may replace the current one,
 * and the wave lookup behind the event lists.
 */
#include "services/RemoteData.h"

#include <algorithm>
#include <stdexcept>

namespace vyr::remote {

bool TimelineArray::SanityCheck(GameController* /*gameController*/) {
    if (abandonAfter.Span() < std::chrono::hours(24)) {
        abandonAfter = TimeSpanSerializable(DefaultAbandonAfterMinutes);
    }
    if (!set) {
        // ReadFromJSON catches this, logs the message and keeps the block in force.
        throw std::invalid_argument("the Timelines block has no set");
    }
    // An empty set passes, and the first failing timeline ends the walk.
    return std::all_of(set->begin(), set->end(),
                       [this](const Timeline& timeline) { return timeline.SanityCheck(lootboxes); });
}

bool WaveRewards::SanityCheck(GameController* /*gameController*/) {
    return set && !set->empty() &&
           std::all_of(set->begin(), set->end(),
                       [](const std::optional<WaveReward>& entry) { return entry.has_value(); });
}

bool WaveEvent::CheckWave(int wave, const std::optional<std::vector<int>>& array) {
    // An absent list matches no wave.
    return array && std::find(array->begin(), array->end(), wave) != array->end();
}

} // namespace vyr::remote
