#pragma once

#include "app/InfoPopup.h"

#include <memory>

namespace vyr {

class CardState;

// The level-up screen of one card (resident page).
class CardUpgradeScreen : public InfoPopup {
public:
    std::shared_ptr<CardState> card;

    using InfoPopup::ShowModal;
    // Opens stacked, then keeps the card and prepares the screen.
    virtual void ShowModal(std::shared_ptr<CardState> upgraded) {
        InfoPopup::ShowModal(false);
        card = std::move(upgraded);
    }
};

} // namespace vyr
