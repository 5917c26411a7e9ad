#include "towers/AutoMergeController.h"

namespace vyr {

bool AutoMergeController::ToggleAutoMerge() {
    state.autoMergeEnabled = !state.autoMergeEnabled;
    SetDirty();
    SaveData();
    return state.autoMergeEnabled;
}

} // namespace vyr
