#pragma once

#include "app/InfoPopup.h"
#include "battle/UnlockType.h"

namespace vyr {

// Announces a newly unlocked tower location (lazily loaded page).
class UI_UnlockPopup : public InfoPopup {
public:
    UnlockType unlockType = UnlockType::NONE;

    virtual void SetData(UnlockType type) { unlockType = type; }
    // Holds back while level-up popups must wait.
    bool WaitForConditions() const override;
};

} // namespace vyr
