/*
 * Holds tutorial progress as plain fields with defaults for a new player. Visit offers each field
 * to a visitor under a name, and ImportOldData overwrites some of them from an older save.
 */
#pragma once

#include "tutorial/TutorialStage.h"

namespace vyr {

// A forward declaration is enough, since the header only takes a reference to it.
class ISaveController;

// The tutorial's saved record ("tutorial_state").
struct TutorialState {
    static constexpr const char* RecordName = "TutorialState";

    // ImportOldData leaves this field and those down to retryBossWaveCounter as they were; it sets
    // the ones from currentTutorial on.
    TutorialStage prevTutorial = TutorialStage::NONE;
    bool completedFirstSteps = false;
    bool completedArmorBreakingSwitch = false;
    bool completedAASwitch = false;
    bool hasUnlockedEvents = false;
    bool completedMilestoneTutorial = false;
    int hasRetriedBoss = 0;
    int retryBossWaveCounter = 0;
    TutorialStage currentTutorial = TutorialStage::NONE;
    bool completededSTCUpgrade = false;
    bool completedSwitchTower = false;
    bool hasUsedMoneyBonus = false;
    bool hasUsedTowerSpeedBonus = false;
    bool hasUnlockedFreeGems = false;
    bool completedDotTutorial = false;
    bool loadedOldTutorial = false;

    // The visitor gets references, so one walk can serve reading as well as writing. A new field
    // must be listed here to be seen, and a renamed string no longer matches data stored under the
    // old one.
    template <class V>
    void Visit(V& v) {
        v("prevTutorial", prevTutorial);
        v("completedFirstSteps", completedFirstSteps);
        v("completedArmorBreakingSwitch", completedArmorBreakingSwitch);
        v("completedAASwitch", completedAASwitch);
        v("hasUnlockedEvents", hasUnlockedEvents);
        v("completedMilestoneTutorial", completedMilestoneTutorial);
        v("hasRetriedBoss", hasRetriedBoss);
        v("retryBossWaveCounter", retryBossWaveCounter);
        v("currentTutorial", currentTutorial);
        v("completededSTCUpgrade", completededSTCUpgrade);
        v("completedSwitchTower", completedSwitchTower);
        v("hasUsedMoneyBonus", hasUsedMoneyBonus);
        v("hasUsedTowerSpeedBonus", hasUsedTowerSpeedBonus);
        v("hasUnlockedFreeGems", hasUnlockedFreeGems);
        v("completedDotTutorial", completedDotTutorial);
        v("loadedOldTutorial", loadedOldTutorial);
    }

    // Copies the old per-key tutorial save of one store into the record; false when it has none.
    bool ImportOldData(const ISaveController& savegame);
};

} // namespace vyr
