/*
 * The base card's fallback: a default BigValue, whatever the game's state.
 */
#include "services/ItemCardSetup.h"

namespace vyr {

BigValue ItemCardSetup::GetCardValue(const IGameController& /*gameController*/) const {
    return BigValue();
}

} // namespace vyr
