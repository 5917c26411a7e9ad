#pragma once

#include "app/InfoPopup.h"
#include "engine/Ref.h"

#include <functional>
#include <memory>

namespace vyr {

class CardState;
class CardUIScript;

// The details of one card (resident page); with a selection callback its select button leads on.
class CardOverviewUIController : public InfoPopup {
public:
    using OnSelectCallback = std::function<void(std::shared_ptr<CardState>)>;

    engine::Ref<CardUIScript> cardUI;
    OnSelectCallback onSelectCallback;

    using InfoPopup::ShowModal;
    // Fills the details and opens stacked over the visible page beneath.
    virtual void ShowModal(CardUIScript& card, OnSelectCallback onSelect);
    // Also refreshes what lies beneath and sends the inspected card back.
    void Close() override;
};

} // namespace vyr
