// The medium-currency range of a lootbox definition; it reads the card collection's setups.
#include "cards/CardController.h"
#include "game/BaseLootboxDefinition.h"
#include "game/IGameController.h"
#include "services/ItemRandomMinMaxCardSetup.h"

#include <algorithm>

namespace vyr {

// Adds up the ranges of the medium-currency entries among addCards. Two entries of 5 to 10 and 20
// to 30 give 25 to 40, and a card listed twice counts twice. Without a card controller the result
// is 0 to 0.
MinMaxInt BaseLootboxDefinition::GetPotentialMediumCurrencyDrop(const IGameController& gameController) const {
    MinMaxInt range(0, 0);
    const CardController* cards = gameController.cardController.get();
    if (cards == nullptr) {
        return range;
    }
    for (const DropCard& entry : addCards) {
        if (entry.card != CardID::C_MediumCurrency && entry.card != CardID::R_MediumCurrency &&
            entry.card != CardID::E_MediumCurrency && entry.card != CardID::L_MediumCurrency) {
            continue;
        }
        // Null slots in availableCards are passed over by the test on card.
        const auto setup =
            std::find_if(cards->availableCards.begin(), cards->availableCards.end(),
                         [&entry](const auto& card) { return card && card->cardID == entry.card; });
        if (setup == cards->availableCards.end()) {
            continue;
        }
        // A setup of another type has no min and max to read, so it adds nothing.
        if (const auto* item = dynamic_cast<const ItemRandomMinMaxCardSetup*>(setup->get())) {
            range.min += item->min;
            range.max += item->max;
        }
    }
    return range;
}

} // namespace vyr
