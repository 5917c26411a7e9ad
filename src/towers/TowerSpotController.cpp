#include "towers/TowerSpotController.h"

#include "lib/ISaveController.h"

namespace vyr {

void TowerSpotController::RecalcUnlocked(bool forced) {
    if (!unlockedDirty_ && !forced) {
        return;
    }
    // The board holds no spots of its own yet, so the lists stay empty.
    unlockedDirty_ = false;
}

void TowerSpotController::StartKickstartPremiumSpot() {
    Preferences().SetInt(SAVE_PremiumSpotKickstart, 1);
    premiumSpotKickstarted_ = true;
    // The board has no premium spots of its own yet, so there is none to unlock.
    SetUnlockedDirty();
}

} // namespace vyr
