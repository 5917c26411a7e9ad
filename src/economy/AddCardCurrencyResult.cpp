/*
 * Pays out collected gems and medium currency through their controllers. The two grants are
 * independent: an amount not above the default BigValue, or an absent controller, skips only its
 * own currency.
 */
#include "economy/AddCardCurrencyResult.h"

#include "economy/MediumCurrencyController.h"
#include "economy/PremiumCurrencyController.h"
#include "game/IGameController.h"

namespace vyr {

// The amounts are not cleared afterwards, so each further call grants them again.
void AddCardCurrencyResult::Apply(IGameController& gameController, const std::string& source,
                                  ResourceItemType premiumType, MediumCurrencySource mediumType) const {
    if (premiumCurrency > BigValue() && gameController.premium) {
        gameController.premium->GainPremiumCurrency(premiumCurrency, premiumType, source, false);
    }
    if (mediumCurrency > BigValue() && gameController.mediumCurrency) {
        gameController.mediumCurrency->GainCurrency(mediumCurrency, mediumType, source);
    }
}

void AddCardCurrencyResult::ApplyFromLootbox(IGameController& gameController,
                                             const std::string& source) const {
    Apply(gameController, source, ResourceItemType::Lootbox, MediumCurrencySource::Lootbox);
}

} // namespace vyr
