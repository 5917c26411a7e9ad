#pragma once

#include "app/InfoPopup.h"

#include <memory>

namespace vyr {

class CardState;

// Swaps a tower family into the active slots (resident page).
class SwitchCardUI : public InfoPopup {
public:
    // The card to switch in; read when the page opens.
    std::shared_ptr<CardState> newCard;
};

} // namespace vyr
