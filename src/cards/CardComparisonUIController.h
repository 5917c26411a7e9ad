#pragma once

#include "app/InfoPopup.h"

#include <memory>

namespace vyr {

class TowerCardState;

// Compares a card with the active card of its family (resident page).
class CardComparisonUIController : public InfoPopup {
public:
    std::shared_ptr<TowerCardState> cardActive;
    std::shared_ptr<TowerCardState> cardComparison;

    using InfoPopup::ShowModal;
    // Fills both card details and opens stacked over the visible page beneath.
    virtual void ShowModal(std::shared_ptr<TowerCardState> active,
                           std::shared_ptr<TowerCardState> comparison);
    // Also sends the inspected card back.
    void Close() override;
};

} // namespace vyr
