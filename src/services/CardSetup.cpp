/*
 * Derives a card's rarity, localized texts and item kind from its definition, mostly from cardID.
 * LocalizedName and LocalizedInfo build their keys from GetLocalizationKey, so an override changes
 * both texts together.
 */
#include "services/CardSetup.h"

#include "lib/DevLog.h"
#include "services/ItemCardSetup.h"
#include "services/LocalizationChange.h"

#include <string>

namespace vyr {

CardRarity CardSetup::Rarity() const {
    // The hundred-thousands part is the rarity: 250017 / 100000 is 2. Results outside 1 to 4, low
    // ones included, are logged and become Common.
    const int digit = static_cast<int>(cardID) / 100000;
    if (digit >= 1 && digit <= 4) {
        return static_cast<CardRarity>(digit);
    }
    DevLog::Log(nullptr, "Card ID too high: ", static_cast<int>(cardID));
    return CardRarity::Common;
}

std::string CardSetup::GetLocalizationKey() const {
    return EnumNameOrNumber(overrideNameWith != CardID::INVALID ? overrideNameWith : cardID);
}

std::string CardSetup::LocalizedName() const {
    return LocalizationChange::Translate(nameKey());
}

std::string CardSetup::LocalizedInfo() const {
    return LocalizationChange::Translate(infoKey());
}

vyr::ItemType CardSetup::GetItemType() const {
    if (CardType() != vyr::CardType::ITEM) {
        return vyr::ItemType::None;
    }
    // The cast guards against a definition that reports ITEM without being an ItemCardSetup.
    const auto* item = dynamic_cast<const ItemCardSetup*>(this);
    return item != nullptr ? item->itemType : vyr::ItemType::None;
}

} // namespace vyr
