/*
 * Scales the roulette price by a multiplier to get the card's value; a present RemoteController
 * supplies the multiplier instead of the local field.
 */
#include "cards/ItemMultiplierCardSetup.h"

#include "app/GameController.h"
#include "services/RemoteController.h"

namespace vyr {

BigValue ItemMultiplierCardSetup::GetCardValue(const GameController& gameController) const {
    const RemoteController* remote = gameController.RemoteSettings();
    const float used = remote != nullptr ? remote->RemoteConfig(*this) : multiplier;
    return gameController.GetRoulettePrice(used);
}

} // namespace vyr
