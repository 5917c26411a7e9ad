/*
 * Returns the card's value directly, from the RemoteController when there is one and otherwise
 * from the local field.
 */
#include "cards/ItemValueCardSetup.h"

#include "app/GameController.h"
#include "services/RemoteController.h"

namespace vyr {

BigValue ItemValueCardSetup::GetCardValue(const GameController& gameController) const {
    const RemoteController* remote = gameController.RemoteSettings();
    return remote != nullptr ? remote->RemoteConfig(*this) : value;
}

} // namespace vyr
