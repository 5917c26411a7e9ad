/*
 * Picks the art for offers: colours and banners by theme or offer id, pictures by reward type and
 * amount, sprites by lootbox type and text terms by card rarity. The lookups are plain searches
 * and switches over the settings held by this object. The longer GetOfferPart builds on them: a
 * currency or boost part yields just an asset path, while a lootbox part yields a hidden copy of
 * its prefab, already filled with sprite, rarity and count.
 */
#include "game/OfferArtSettingsObject.h"

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "game/BaseLootboxDefinition.h"
#include "game/GameSettings.h"
#include "game/IGameController.h"
#include "game/LootboxPartPrefab.h"

#include <algorithm>

namespace vyr {

const OfferSettings* OfferArtSettingsObject::GetVisuals(OfferThemes theme) const {
    switch (theme) {
    case OfferThemes::Small:
        return &offerSmallVisuals;
    case OfferThemes::Medium:
        return &offerMediumVisuals;
    case OfferThemes::Large:
        return &offerLargeVisuals;
    case OfferThemes::Huge:
        return &offerHugeVisuals;
    case OfferThemes::EventAutoSpawn:
        return &offerEvent_AutoSpawn;
    // INVALID and Starter share the fallback below, so this overload always returns visuals,
    // unlike the one by offer id.
    case OfferThemes::INVALID:
    case OfferThemes::Starter:
        break;
    }
    return &offerStarterVisuals;
}

const OfferSettings* OfferArtSettingsObject::GetVisuals(IAP_OfferID id) const {
    switch (id) {
    case IAP_OfferID::SmallA:
    case IAP_OfferID::SmallB:
        return &offerSmallVisuals;
    case IAP_OfferID::MediumA:
    case IAP_OfferID::MediumB:
        return &offerMediumVisuals;
    case IAP_OfferID::LargeA:
    case IAP_OfferID::LargeB:
        return &offerLargeVisuals;
    case IAP_OfferID::HugeA:
    case IAP_OfferID::HugeB:
        return &offerHugeVisuals;
    case IAP_OfferID::StarterPack:
        return &offerStarterVisuals;
    case IAP_OfferID::Event_AutoSpawn:
        return &offerEvent_AutoSpawn;
    // An id with no offer behind it gives null, which callers have to test for.
    case IAP_OfferID::None:
    case IAP_OfferID::Completed:
        break;
    }
    return nullptr;
}

std::string OfferArtSettingsObject::GetSprite(LootBoxType type) const {
    // The first entry of the type wins when the list holds duplicates; an unknown type gives an
    // empty string.
    const auto found = std::find_if(lootboxes.begin(), lootboxes.end(),
                                    [type](const OfferPartLootbox& entry) { return entry.type == type; });
    return found != lootboxes.end() ? found->icon : std::string();
}

const OfferPartPrefab* OfferArtSettingsObject::GetOfferPrefab(const std::vector<OfferPartPrefab>& list,
                                                              int value) {
    // Finds the picture with the highest minimum that the value still reaches. With minimums 0,
    // 100 and 500 and a value of 250, the entry for 0 is taken, 100 replaces it and 500 ends the
    // loop, so 100 is returned. A value below the first minimum gives null.
    const OfferPartPrefab* best = nullptr;
    for (const OfferPartPrefab& entry : list) {
        // Stopping at the first minimum that is too high relies on the list being sorted upwards;
        // a fitting entry after it would be missed.
        if (entry.miniumValue > value) {
            break;
        }
        // Strictly greater, so the earlier of two equal minimums stays.
        if (best == nullptr || entry.miniumValue > best->miniumValue) {
            best = &entry;
        }
    }
    return best;
}

const std::string* OfferArtSettingsObject::GetOfferPart(IAPOfferPackData::PackType type, int value) const {
    using PackType = IAPOfferPackData::PackType;
    const OfferPartPrefab* picture = nullptr;
    switch (type) {
    case PackType::Gems:
        picture = GetOfferPrefab(currencyPremium, value);
        break;
    case PackType::MediumCurrency:
        picture = GetOfferPrefab(currencyMedium, value);
        break;
    // The two boosts have one picture each, whatever their value.
    case PackType::MultiplySpawnSpeed:
        return &prefabMultiplySpawnSpeed;
    case PackType::SpawnLevels:
        return &prefabSpawnLevels;
    // Boxes have no picture by amount; the other overload builds them from their style.
    case PackType::Lootbox:
        break;
    }
    return picture != nullptr ? &picture->prefab : nullptr;
}

OfferPartContent OfferArtSettingsObject::GetOfferPart(const IGameController& gameController,
                                                      const IAPOfferPackData& data,
                                                      const std::optional<OfferBoxMetaData>& boxMetaData,
                                                      OfferPartID part) const {
    // Any part other than A is read as B, and this flag selects the type, amount, box and style
    // together.
    const bool a = part == OfferPartID::A;
    const IAPOfferPackData::PackType type = a ? data.valueTypeA : data.valueTypeB;
    OfferPartContent content;
    if (type != IAPOfferPackData::PackType::Lootbox) {
        if (const std::string* picture = GetOfferPart(type, a ? data.amountA : data.amountB)) {
            content.asset = *picture;
        }
        return content;
    }
    const BaseLootboxDefinition* box =
        gameController.GameSettings().lootboxes.FindBox(a ? data.lootboxA.lootbox : data.lootboxB.lootbox);
    const std::string* picture = GetBoxPrefab(a ? data.styleA : data.styleB);
    // Each of these failures returns empty content before anything is created, so no stray copy is
    // left behind.
    if (box == nullptr || picture == nullptr || picture->empty() ||
        !engine::Resources::IsRegistered(*picture)) {
        return content;
    }
    engine::GameObject* copy = engine::Resources::Instantiate(*picture);
    if (copy == nullptr) {
        return content;
    }
    // Hidden until the part takes it: the drawing applies its sprite and counts when it shows.
    copy->SetActive(false);
    // The copy is inactive by now, hence the flag that includes inactive objects in the search.
    if (auto* drawing = copy->GetComponentInChildren<LootboxPartPrefab>(true)) {
        drawing->setOnAwake = GetSprite(box->BoxType());
        if (boxMetaData) {
            // The rarity is set first because the count is looked up for that same rarity.
            drawing->cardRarity = boxMetaData->Highest();
            drawing->count = boxMetaData->CountOf(drawing->cardRarity);
        }
    }
    content.made = *copy;
    return content;
}

std::string OfferArtSettingsObject::GetTerm(CardRarity rarity) const {
    // The new and duplicate variants share the term of their base rarity; a rarity not listed
    // gives an empty term.
    switch (rarity) {
    case CardRarity::Common:
    case CardRarity::Common_New:
    case CardRarity::Common_Duplicate:
        return termRarityCommon;
    case CardRarity::Rare:
    case CardRarity::Rare_New:
    case CardRarity::Rare_Duplicate:
        return termRarityRare;
    case CardRarity::Epic:
    case CardRarity::Epic_New:
    case CardRarity::Epic_Duplicate:
        return termRarityEpic;
    case CardRarity::Legendary:
    case CardRarity::Legendary_New:
    case CardRarity::Legendary_Duplicate:
    case CardRarity::Legendary_NewOrDuplicate:
        return termRarityLegendary;
    default:
        break;
    }
    return {};
}

} // namespace vyr
