/*
 * Checks a timeline's offers, both their order and their content.
 */
#include "economy/RemoteOfferTimelineData.h"

#include <algorithm>

namespace vyr {

// IDs must strictly rise: 1, 2, 2 fails, while an empty list passes.
bool RemoteOfferTimelineData::CheckOrder(const std::vector<RemoteOffer>& offers) {
    return std::adjacent_find(offers.begin(), offers.end(), [](const RemoteOffer& a, const RemoteOffer& b) {
               return b.ID <= a.ID;
           }) == offers.end();
}

bool RemoteOfferTimelineData::SanityCheck() const {
    return std::all_of(offers.begin(), offers.end(),
                       [](const RemoteOffer& offer) { return offer.SanityCheck(); });
}

} // namespace vyr
