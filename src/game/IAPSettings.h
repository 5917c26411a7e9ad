/*
 * Gathers the contents of the gem packs, the offers and the daily deals in one record. Offers are
 * fetched by id through GetOfferData, and Visit passes every record on under its field name.
 */
#pragma once

#include "game/DailyDealSettings.h"
#include "game/IAPOfferPackData.h"
#include "game/IAPPackData.h"
#include "game/IAP_OfferID.h"
#include "game/SettingsAsset.h"

namespace vyr {

// What each store pack contains.
struct IAPSettings {
    static constexpr const char* RecordName = "IAPSettings";

    // Gem packs are looked up by their own id type through IAPPackData::GetValue, not through
    // GetOfferData.
    IAPPackData packData;
    IAPOfferPackData starterPackData;
    IAPOfferPackData smallOfferAPackData;
    IAPOfferPackData smallOfferBPackData;
    IAPOfferPackData mediumOfferAPackData;
    IAPOfferPackData mediumOfferBPackData;
    IAPOfferPackData largeOfferAPackData;
    IAPOfferPackData largeOfferBPackData;
    IAPOfferPackData hugeOfferAPackData;
    IAPOfferPackData hugeOfferBPackData;
    IAPOfferPackData packDataEvent_AutoSpawn;
    // Has no offer id in GetOfferData, so it is read directly from this field.
    DailyDealSettings dailyDealSettings;

    // None for None, Completed and any other id.
    const IAPOfferPackData* GetOfferData(IAP_OfferID offer) const;

    template <class V>
    void Visit(V& v) {
        // A new offer needs a field, an entry here and a case in GetOfferData; without the case
        // the lookup gives null.
        v("packData", packData);
        v("starterPackData", starterPackData);
        v("smallOfferAPackData", smallOfferAPackData);
        v("smallOfferBPackData", smallOfferBPackData);
        v("mediumOfferAPackData", mediumOfferAPackData);
        v("mediumOfferBPackData", mediumOfferBPackData);
        v("largeOfferAPackData", largeOfferAPackData);
        v("largeOfferBPackData", largeOfferBPackData);
        v("hugeOfferAPackData", hugeOfferAPackData);
        v("hugeOfferBPackData", hugeOfferBPackData);
        v("packDataEvent_AutoSpawn", packDataEvent_AutoSpawn);
        v("dailyDealSettings", dailyDealSettings);
    }
};

// The shared settings asset that holds them.
using IAPSettingsObject = SettingsAsset<IAPSettings>;

} // namespace vyr
