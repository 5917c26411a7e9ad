/*
 * Answers questions about a card from two pointers that may each be null, without owning either.
 */
#include "cards/CardState.h"

#include "cards/CardData.h"
#include "cards/CardSetup.h"

namespace vyr {

CardState::CardState(vyr::CardType type, CardData* cardData, const CardSetup* setup, int maxLevelOfCard)
    : maxLevel(maxLevelOfCard), data(cardData), definition(setup), cardType(type) {}

CardID CardState::CardIDeither() const {
    if (definition != nullptr) {
        return definition->cardID;
    }
    return data != nullptr ? data->cardID : CardID::INVALID;
}

int CardState::Level() const {
    // Read from the saved record at each call, so an upgrade written there shows in existing
    // states without rebuilding them.
    return data != nullptr ? data->level : 0;
}

TowerCardState::TowerCardState(TowerType type, CardData* cardData, const CardSetup* setup, int maxLevelOfCard)
    : CardState(vyr::CardType::TOWER, cardData, setup, maxLevelOfCard), towerType(type) {}

} // namespace vyr
