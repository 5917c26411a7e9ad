/*
 * Stores the automatic-merge switch only when its value really changes, and asks the game
 * controller to start merging when a toggle leaves it on.
 */
#include "towers/AutoMergeController.h"

#include "game/IGameController.h"

namespace vyr {

void AutoMergeController::SetAutoMergeEnabled(bool enabled) {
    if (state.autoMergeEnabled == enabled) {
        return;
    }
    state.autoMergeEnabled = enabled;
    SetDirty();
    SaveData();
}

bool AutoMergeController::ToggleAutoMerge() {
    SetAutoMergeEnabled(!state.autoMergeEnabled);
    if (state.autoMergeEnabled && gameController) {
        gameController->StartAutoMerging();
    }
    return state.autoMergeEnabled;
}

} // namespace vyr
