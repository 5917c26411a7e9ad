#pragma once

#include "app/GameBehaviour.h"
#include "cards/CardSetup.h"

#include <vector>

namespace vyr {

// The card collection and the active tower slots of the game scene.
class CardController : public GameBehaviour {
public:
    // Every card definition, set with the scene.
    std::vector<CardSetup> availableCards;

    // Saves the collection and the active slots.
    void Save();
    // The number of tower cards of that rarity (0 for other rarities).
    int CalculateRarityCount(CardRarity rarity) const;
    // Kept for the old slot repair; nothing is left to fix.
    void FixActiveTypes() {}

protected:
    // Loading the collection and the slots comes with the cards' own code.
    void OnInitialize() override {}
};

} // namespace vyr
