#pragma once

#include "economy/TimelineIAPState.h"

namespace vyr {

class GameBehaviour;

// What an offer's buy button asks of the section that shows it (the shop's offer section, the offer
// popup): the offer on show and whether the section already shows it as bought.
class IOfferPackSection {
public:
    virtual ~IOfferPackSection() = default;
    // The component the button is initialised under.
    virtual GameBehaviour& SectionBehaviour() = 0;
    // The offer shown; none when there is none.
    virtual PendingPurchasePtr SectionOffer() const = 0;
    virtual bool IsInPurchasedMode() const = 0;
};

} // namespace vyr
