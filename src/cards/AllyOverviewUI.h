#pragma once

#include "engine/Ref.h"
#include "game/InfoPopup.h"

#include <functional>
#include <memory>

namespace vyr {

class AllyCardUI;
class CardState;

// The overview popup of one ally (resident page).
class AllyOverviewUI : public InfoPopup {
public:
    using OnSelectedCallback = std::function<void(std::shared_ptr<CardState>)>;

    engine::Ref<AllyCardUI> card;
    OnSelectedCallback onSelected;

    using InfoPopup::ShowModal;
    // Fills the ally card and opens stacked.
    virtual void ShowModal(AllyCardUI& allyCard);
    // Also refreshes the collection and sends the inspected card back.
    void Close() override;
};

} // namespace vyr
