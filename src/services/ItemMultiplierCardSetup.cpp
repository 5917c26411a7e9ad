/*
 * Prices a card by passing one multiplier to the game's roulette price, preferring the remote
 * multiplier whenever remote settings exist.
 */
#include "services/ItemMultiplierCardSetup.h"

#include "game/IGameController.h"
#include "services/RemoteController.h"

namespace vyr {

BigValue ItemMultiplierCardSetup::GetCardValue(const IGameController& gameController) const {
    const RemoteController* remote = gameController.RemoteSettings();
    const float used = remote != nullptr ? remote->RemoteConfig(*this) : multiplier;
    return gameController.GetRoulettePrice(used);
}

} // namespace vyr
