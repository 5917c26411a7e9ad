/*
 * Fills part of the tutorial record from separate keys of an older save, using defaults for
 * missing ones.
 */
#include "tutorial/TutorialState.h"

#include "lib/ISaveController.h"

namespace vyr {

bool TutorialState::ImportOldData(const ISaveController& savegame) {
    // This key marks that an old save exists; without it the record is left untouched, whatever
    // other keys are there.
    if (!savegame.HasKey("TutorialStage")) {
        return false;
    }
    currentTutorial = static_cast<TutorialStage>(savegame.GetInt("TutorialStage", 0));
    completededSTCUpgrade = savegame.GetBool("CompletedSTCUpgradeTutorial", false);
    completedSwitchTower = savegame.GetBool("CompletedSwitchTowerTutorial", false);
    hasUsedMoneyBonus = savegame.GetBool("OpenedMoneyBonus", false);
    hasUsedTowerSpeedBonus = savegame.GetBool("OpenedTowerSpeedBonus", false);
    // If the first key exists its value counts, even when false; the pop-up key is read only in
    // its absence.
    hasUnlockedFreeGems = savegame.HasKey("UnlockedFreeGems")
                              ? savegame.GetBool("UnlockedFreeGems", false)
                              : savegame.GetBool("DidReceivePremiumCurrencyPopUp", false);
    completedDotTutorial = savegame.GetBool("CompletedDOTTutorial", false);
    loadedOldTutorial = savegame.GetBool("LoadedOldTutorial", false);
    return true;
}

} // namespace vyr
