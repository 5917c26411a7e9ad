#include "cards/CardController.h"

namespace vyr {

void CardController::Save() {
    // Nothing is held yet: the collection comes with the cards' own code.
}

} // namespace vyr
