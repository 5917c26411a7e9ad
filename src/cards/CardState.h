#pragma once

#include "cards/CardID.h"
#include "cards/CardType.h"
#include "lib/BigValue.h"
#include "towers/TowerType.h"

namespace vyr {

class CardSetup;
struct CardData;

// The view through which the game asks about one card: its definition, its saved record (none when
// not owned) and its highest level. States hold references; the collection owns what they point at.
class CardState {
public:
    CardState() = default;
    CardState(CardType type, CardData* cardData, const CardSetup* setup, int maxLevelOfCard);
    CardState(const CardState&) = default;
    CardState& operator=(const CardState&) = default;
    virtual ~CardState() = default;

    int maxLevel = 10;
    CardData* data = nullptr;
    const CardSetup* definition = nullptr;
    vyr::CardType cardType = vyr::CardType::NONE;

    // The definition's identity, else the saved record's, else INVALID.
    CardID CardIDeither() const;
    vyr::CardType Type() const { return cardType; }
    // The saved level; 0 when not owned.
    int Level() const;
    virtual BigValue DPS() const { return BigValue(); }
};

// A tower card: the tower family besides the card.
class TowerCardState : public CardState {
public:
    TowerCardState() { cardType = vyr::CardType::TOWER; }
    TowerCardState(TowerType type, CardData* cardData, const CardSetup* setup, int maxLevelOfCard);

    TowerType towerType = TowerType::NONE;
};

} // namespace vyr
