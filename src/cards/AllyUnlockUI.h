#pragma once

#include "game/CardID.h"
#include "game/InfoPopup.h"

namespace vyr {

// Presents a newly won ally or ally copy (resident page).
class AllyUnlockUI : public InfoPopup {
public:
    CardID reward = CardID::INVALID;

    using InfoPopup::RequestPage;
    // Nothing while requested or visible or for a card that is not an ally; else the queued opening.
    virtual void RequestPage(CardID allyCard);
};

} // namespace vyr
