/*
 * Answers a card's fixed amount, letting the remote settings replace the card's own value whenever
 * they exist.
 */
#include "services/ItemValueCardSetup.h"

#include "game/IGameController.h"
#include "services/RemoteController.h"

namespace vyr {

BigValue ItemValueCardSetup::GetCardValue(const IGameController& gameController) const {
    const RemoteController* remote = gameController.RemoteSettings();
    return remote != nullptr ? remote->RemoteConfig(*this) : value;
}

} // namespace vyr
