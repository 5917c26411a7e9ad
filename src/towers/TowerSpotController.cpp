#include "towers/TowerSpotController.h"

namespace vyr {

void TowerSpotController::RecalcUnlocked(bool forced) {
    if (!unlockedDirty_ && !forced) {
        return;
    }
    // The board holds no spots of its own yet, so the lists stay empty.
    unlockedDirty_ = false;
}

} // namespace vyr
