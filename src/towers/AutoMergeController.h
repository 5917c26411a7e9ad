#pragma once

#include "game/PersistedGameBehaviour.h"
#include "towers/AutoMergePreferences.h"

namespace vyr {

// Automatic merging of the towers on the board. Its switch lives in the preferences, not the save game.
class AutoMergeController : public PersistedGameBehaviour<AutoMergePreferences> {
public:
    static constexpr const char* SAVE_AutoMergePrefs = "AutoMergePrefs";

    bool AutoMergeEnabled() const { return state.autoMergeEnabled; }
    // A different value is stored in the preferences at once.
    void SetAutoMergeEnabled(bool enabled);
    // Flips the switch; switched on, the merge loop starts unless it runs. Returns the new state.
    bool ToggleAutoMerge();

protected:
    std::string PersistedFieldName() const override { return SAVE_AutoMergePrefs; }
    ISaveController& SaveGame() const override { return Preferences(); }
};

} // namespace vyr
