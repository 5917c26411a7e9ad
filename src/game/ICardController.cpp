/*
 * Decodes a card identity into type, tower family and rarity without touching any owned card.
 * Family and one rarity reading come from the number's digits, the other rarity reading from the
 * first letter of its name.
 */
#include "game/ICardController.h"

#include "lib/DevLog.h"
#include "lib/EnumNames.h"

#include <optional>
#include <string>
#include <string_view>

namespace vyr {

CardType ICardController::GetCardType(CardID id) {
    // The qualifier picks the namespace's function; without it the call would find this method and
    // recurse without end.
    return vyr::GetCardType(id);
}

TowerType ICardController::GetTowerType(CardID id) {
    if (!IsTowerCard(id)) {
        return TowerType::NONE;
    }
    // The thousands digit is the family: a number ending in 3012 leaves 3012, then 3, so SPLASH.
    switch ((static_cast<int>(id) % 10000) / 1000) {
    case 0:
        return TowerType::SLOW;
    case 1:
        return TowerType::STC;
    case 2:
        return TowerType::DOT;
    case 3:
        return TowerType::SPLASH;
    case 4:
        return TowerType::AB;
    case 5:
        return TowerType::AIR;
    default:
        return TowerType::NONE;
    }
}

CardRarity ICardController::GetRarity(CardID id) {
    const int number = static_cast<int>(id);
    // The leading digit of six decides: 250000 is Rare, 300000 Epic and 400000 Legendary.
    if (number >= 100000 && number <= 499999) {
        if (number > 399999) {
            return CardRarity::Legendary;
        }
        if (number > 299999) {
            return CardRarity::Epic;
        }
        return number < 200000 ? CardRarity::Common : CardRarity::Rare;
    }
    DevLog::LogError(nullptr, "Invalid CardID (falling back to CardRarity.Common): " + EnumNameOrNumber(id));
    return CardRarity::Common;
}

CardRarity ICardController::GetCardRarity(CardID id) {
    // The name's first letter; an identity without a name reads as its number, which starts with a digit
    // or a minus sign, so it is Common.
    const std::optional<std::string_view> name = EnumToName(id);
    // An empty name must not reach front(), which is undefined on an empty view.
    switch (!name || name->empty() ? '\0' : name->front()) {
    case 'R':
        return CardRarity::Rare;
    case 'E':
        return CardRarity::Epic;
    case 'L':
        return CardRarity::Legendary;
    default:
        return CardRarity::Common;
    }
}

} // namespace vyr
