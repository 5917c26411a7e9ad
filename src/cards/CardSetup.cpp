/*
 * Derives a card's rarity from its number and picks the key for its name.
 */
#include "cards/CardSetup.h"

#include "lib/DevLog.h"

#include <string>

namespace vyr {

CardRarity CardSetup::Rarity() const {
    // The hundred-thousands place holds the rarity: 312345 / 100000 gives 3. Ids below 100000 and
    // from 500000 up are logged and count as Common.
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

} // namespace vyr
