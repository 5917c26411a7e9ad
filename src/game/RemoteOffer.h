#pragma once

#include "game/IAPOfferPackData.h"
#include "game/OfferThemes.h"

#include <cstdint>
#include <string>

namespace vyr {

struct LootBoxData;

// One offer of a remote timeline: the product that sells it, its theme and its two parts.
struct RemoteOffer {
    static constexpr const char* RecordName = "RemoteOffer";

    std::int32_t ID = 0;
    // The catalogue id of the selling product; an offer without one cannot be bought.
    std::string storeID;
    OfferThemes theme = OfferThemes::INVALID;
    IAPOfferPackData offer;

    // The products whose confirmations reach the timeline; an offer sold under another would be paid
    // for and granted as something else.
    static bool IsTimelineProduct(const std::string& storeID);
    // Fails (logged) for another product, a duration that is not positive, or a lootbox part naming a
    // box the catalogue does not know (not checked without a catalogue).
    bool SanityCheck(const LootBoxData* boxes) const;

    template <class V>
    void Visit(V& v) {
        v("ID", ID);
        v("storeID", storeID);
        v("theme", theme);
        v("offer", offer);
    }
};

} // namespace vyr
