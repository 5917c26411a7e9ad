/*
 * Pays out the premium and medium currency of an added card, each on its own: an amount no greater
 * than a default BigValue, or a missing controller, skips that payment and leaves the other
 * unaffected.
 */
#include "cards/AddCardCurrencyResult.h"

#include "app/GameController.h"
#include "economy/MediumCurrencyController.h"
#include "economy/PremiumCurrencyController.h"

namespace vyr {

void AddCardCurrencyResult::Apply(GameController& gameController, const std::string& source,
                                  ResourceItemType premiumType, MediumCurrencySource mediumType) const {
    if (premiumCurrency > BigValue() && gameController.premium) {
        gameController.premium->GainPremiumCurrency(premiumCurrency, premiumType, source, false);
    }
    if (mediumCurrency > BigValue() && gameController.mediumCurrency) {
        gameController.mediumCurrency->GainCurrency(mediumCurrency, mediumType, source);
    }
}

void AddCardCurrencyResult::ApplyFromLootbox(GameController& gameController,
                                             const std::string& source) const {
    // Fixes both source types to Lootbox, while the free-text source still comes from the caller.
    Apply(gameController, source, ResourceItemType::Lootbox, MediumCurrencySource::Lootbox);
}

} // namespace vyr
