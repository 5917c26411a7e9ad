#pragma once

#include "game/LootBoxType.h"
#include "game/LootboxPrefabSelection.h"
#include "game/OfferSettings.h"

#include <string>
#include <vector>

namespace vyr {

// The picture of a gem or medium-currency part from an amount on.
struct OfferPartPrefab {
    static constexpr const char* RecordName = "OfferPartPrefab";

    int miniumValue = 0;
    std::string prefab;

    template <class V>
    void Visit(V& v) {
        v("miniumValue", miniumValue);
        v("prefab", prefab);
    }
};

// The icon of a kind of box in an offer.
struct OfferPartLootbox {
    static constexpr const char* RecordName = "OfferPartLootbox";

    LootBoxType type = LootBoxType::Beginner;
    std::string icon;

    template <class V>
    void Visit(V& v) {
        v("type", type);
        v("icon", icon);
    }
};

// The offer art asset.
struct OfferArtSettingsObject {
    static constexpr const char* RecordName = "OfferArtSettingsObject";

    OfferSettings offerStarterVisuals;
    OfferSettings offerSmallVisuals;
    OfferSettings offerMediumVisuals;
    OfferSettings offerLargeVisuals;
    OfferSettings offerHugeVisuals;
    OfferSettings offerEvent_AutoSpawn;
    // In increasing miniumValue.
    std::vector<OfferPartPrefab> currencyPremium;
    std::vector<OfferPartPrefab> currencyMedium;
    std::string prefabSpawnLevels;
    std::string prefabMultiplySpawnSpeed;
    std::vector<OfferPartLootbox> lootboxes;
    LootboxPrefabSelection boxPrefabs;
    // Localized rarity banner terms.
    std::string termRarityCommon = "5x";
    std::string termRarityRare = "2xRare";
    std::string termRarityEpic = "3xEpic";
    std::string termRarityLegendary = "4xLegendary";

    template <class V>
    void Visit(V& v) {
        v("offerStarterVisuals", offerStarterVisuals);
        v("offerSmallVisuals", offerSmallVisuals);
        v("offerMediumVisuals", offerMediumVisuals);
        v("offerLargeVisuals", offerLargeVisuals);
        v("offerHugeVisuals", offerHugeVisuals);
        v("offerEvent_AutoSpawn", offerEvent_AutoSpawn);
        v("currencyPremium", currencyPremium);
        v("currencyMedium", currencyMedium);
        v("prefabSpawnLevels", prefabSpawnLevels);
        v("prefabMultiplySpawnSpeed", prefabMultiplySpawnSpeed);
        v("lootboxes", lootboxes);
        v("boxPrefabs", boxPrefabs);
        v("termRarityCommon", termRarityCommon);
        v("termRarityRare", termRarityRare);
        v("termRarityEpic", termRarityEpic);
        v("termRarityLegendary", termRarityLegendary);
    }
};

} // namespace vyr
