#include "game/CardID.h"

namespace vyr {

CardType GetCardType(CardID id) {
    // % and / truncate toward zero, so negative identities keep their sign in each step.
    const std::int32_t number = static_cast<std::int32_t>(id);
    const std::int32_t kindPart = number % 100000;
    if (kindPart % 10000 < kindPart) {
        return CardType::TOWER;
    }
    if (kindPart % 1000 < kindPart) {
        return CardType::ALLY;
    }
    switch ((number % 1000) / 100 * 100) {
    case 0:
    case 100:
    case 400:
        return CardType::ITEM;
    case 200:
        return CardType::STASH;
    case 300:
        return CardType::ROULETTE;
    default:
        return CardType::NONE;
    }
}

} // namespace vyr
