#include "game/OfferArtSettingsObject.h"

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
    case IAP_OfferID::None:
    case IAP_OfferID::Completed:
        break;
    }
    return nullptr;
}

std::string OfferArtSettingsObject::GetSprite(LootBoxType type) const {
    const auto found = std::find_if(lootboxes.begin(), lootboxes.end(),
                                    [type](const OfferPartLootbox& entry) { return entry.type == type; });
    return found != lootboxes.end() ? found->icon : std::string();
}

const OfferPartPrefab* OfferArtSettingsObject::GetOfferPrefab(const std::vector<OfferPartPrefab>& list,
                                                              int value) {
    const OfferPartPrefab* best = nullptr;
    for (const OfferPartPrefab& entry : list) {
        if (entry.miniumValue > value) {
            break;
        }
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
    case PackType::MultiplySpawnSpeed:
        return &prefabMultiplySpawnSpeed;
    case PackType::SpawnLevels:
        return &prefabSpawnLevels;
    case PackType::Lootbox:
        break;
    }
    return picture != nullptr ? &picture->prefab : nullptr;
}

std::string OfferArtSettingsObject::GetTerm(CardRarity rarity) const {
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
