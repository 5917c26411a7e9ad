/*
 * Validates an offer timeline in three steps, the gap, the order of the IDs and each offer's own
 * check, and stops at the first that fails.
 */
#include "game/RemoteOfferTimelineData.h"

#include "lib/DevLog.h"

#include <algorithm>

namespace vyr {

bool RemoteOfferTimelineData::CheckOrder(const std::vector<RemoteOffer>& offers) {
    // Searches for a neighbouring pair that does not rise, so a duplicate ID fails too; none or
    // one offer passes.
    return std::adjacent_find(offers.begin(), offers.end(), [](const RemoteOffer& a, const RemoteOffer& b) {
               return b.ID <= a.ID;
           }) == offers.end();
}

bool RemoteOfferTimelineData::SanityCheck(const LootBoxData* boxes) const {
    if (timeInBetween.ticks <= 0) {
        // Every frame would select the next offer.
        DevLog::LogWarning(nullptr, "[TimeLineIAP] timeInBetween is not positive");
        return false;
    }
    if (!CheckOrder(offers)) {
        DevLog::LogWarning(nullptr, "[TimeLineIAP] offer IDs do not rise strictly");
        return false;
    }
    return std::all_of(offers.begin(), offers.end(),
                       [boxes](const RemoteOffer& offer) { return offer.SanityCheck(boxes); });
}

} // namespace vyr
