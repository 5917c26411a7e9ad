#pragma once

#include "game/RemoteOffer.h"
#include "lib/TimeSpanSerializable.h"

#include <vector>

namespace vyr {

// The offers of one timeline in order, and the gap between one offer's end and the next.
struct RemoteOfferTimelineData {
    static constexpr const char* RecordName = "RemoteOfferTimelineData";

    TimeSpanSerializable timeInBetween = TimeSpanSerializable(1440);
    std::vector<RemoteOffer> offers;

    // The offers' IDs rise strictly in array order.
    static bool CheckOrder(const std::vector<RemoteOffer>& offers);
    // A positive gap, offers in order, and every offer passing its own check.
    bool SanityCheck(const LootBoxData* boxes) const;

    template <class V>
    void Visit(V& v) {
        v("timeInBetween", timeInBetween);
        v("offers", offers);
    }
};

} // namespace vyr
