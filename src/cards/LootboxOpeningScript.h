#pragma once

#include "app/InfoPopup.h"

namespace vyr {

// The lootbox opening page (resident).
class LootboxOpeningScript : public InfoPopup {
public:
    // Refreshes the overview of the opened box.
    virtual void UpdateOverview() {}
};

} // namespace vyr
