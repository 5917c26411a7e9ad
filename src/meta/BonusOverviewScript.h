#pragma once

#include "app/InfoPopup.h"

namespace vyr {

// Base of the boost overview popups.
class BonusOverviewScript : public InfoPopup {
public:
    // A boost is being granted from this popup.
    virtual bool IsAddingBoost() const { return isAddingBoost; }

    bool isAddingBoost = false;
};

} // namespace vyr
