#include "meta/AchievementController.h"

#include "lib/ISaveController.h"

namespace vyr {

void AchievementController::OnInitialize() {
    state_ = SaveGame().GetObject<AchieveState>(SAVE_AchievedStats);
    dirty_ = false;
    if (!state_) {
        state_.emplace();
        dirty_ = true;
    }
}

void AchievementController::Save() {
    if (!state_ || !dirty_) {
        return;
    }
    if (SaveGame().TrySetObject(SAVE_AchievedStats, *state_)) {
        dirty_ = false;
    }
}

} // namespace vyr
