#include "cards/CardController.h"

namespace vyr {

void CardController::Save() {
    // Nothing is held yet: the collection comes with the cards' own code.
}

int CardController::CalculateRarityCount(CardRarity rarity) const {
    int count = 0;
    for (const CardSetup& card : availableCards) {
        if (!card.NotATower() && card.Rarity() == rarity) {
            ++count;
        }
    }
    return count;
}

} // namespace vyr
