/*
 * Gives a default-constructed BigValue as the card value, ignoring the controller.
 */
#include "cards/ItemCardSetup.h"

namespace vyr {

BigValue ItemCardSetup::GetCardValue(const GameController& /*gameController*/) const {
    return BigValue();
}

} // namespace vyr
