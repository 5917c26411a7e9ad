#pragma once

#include "engine/Ref.h"
#include "game/CardRarity.h"
#include "game/IAPOfferPackData.h"
#include "game/IAP_OfferID.h"
#include "game/LootBoxType.h"
#include "game/LootboxPrefabSelection.h"
#include "game/OfferBoxMetaData.h"
#include "game/OfferSettings.h"
#include "game/OfferThemes.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
} // namespace engine

namespace vyr {

class IGameController;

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

// What a part of an offer shows: a picture template made under the part, or a box picture already made
// (hidden, its icon, count and rarity given) that the part takes over. Neither: nothing.
struct OfferPartContent {
    std::string asset;
    engine::Ref<engine::GameObject> made;

    bool Empty() const { return asset.empty() && !made; }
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

    // The art of a timeline offer's theme: Small, Medium, Large, Huge and EventAutoSpawn their own, every
    // other theme the starter art.
    const OfferSettings* GetVisuals(OfferThemes theme) const;
    // The art of a designer offer; none for an id without art.
    const OfferSettings* GetVisuals(IAP_OfferID id) const;
    // The icon of the first box entry of that type; empty without one.
    std::string GetSprite(LootBoxType type) const;
    // The picture of the greatest minimum not above the value (the first of equals), scanning in order up
    // to the first minimum above it; none when the first entry already lies above.
    static const OfferPartPrefab* GetOfferPrefab(const std::vector<OfferPartPrefab>& list, int value);
    // The picture of a gem, medium-currency or boost part for its amount; none for other kinds.
    const std::string* GetOfferPart(IAPOfferPackData::PackType type, int value) const;
    // The content of a part of an offer: the picture for its kind and amount, or for a box part found by
    // name a hidden copy of the style's box picture with the box type's icon and the highest extra
    // rarity with its count. Nothing for a box the game does not know, or without a picture.
    OfferPartContent GetOfferPart(const IGameController& gameController, const IAPOfferPackData& data,
                                  const std::optional<OfferBoxMetaData>& boxMetaData, OfferPartID part) const;
    // The box picture of a drawing style; none for a style without one.
    const std::string* GetBoxPrefab(LootboxPrefabSelection::Style style) const {
        return boxPrefabs.Get(style);
    }
    // The rarity banner's term: one per rarity with its new and duplicate codes; empty for any other code.
    std::string GetTerm(CardRarity rarity) const;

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
