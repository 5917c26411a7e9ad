// The conversions of save games written by older versions, chosen by the version that last saved.
#include "app/AppVersion.h"
#include "app/GameController.h"
#include "app/OldSaveGameUpgrade.h"
#include "app/OldSaveUpgrades_1_6.h"
#include "battle/StageController.h"
#include "cards/CardController.h"
#include "engine/Application.h"
#include "lib/DevLog.h"
#include "lib/ISaveController.h"

namespace vyr {

void GameController::HandleOldSaveGameConversions(const std::string& lastVersion) {
    std::string version = lastVersion;
    if (version.empty()) {
        version = Preferences().GetString(PREF_LatestAppVersion, "");
    }
    if (version.empty()) {
        return; // a new player: nothing to convert, nothing to write
    }
    if (version == engine::Application::version()) {
        // Written by this very version: the conversions of old releases would undo its progress.
        return;
    }
    const std::optional<AppVersion> parsed = AppVersion::TryParse(version);
    if (!parsed) {
        // Read loosely, a damaged text would look like a very old save and run every destructive step.
        DevLog::LogError(this,
                         "[Upgrade] The stored version '{0}' is not major.minor.patch; nothing is converted.",
                         version);
        return;
    }
    const OldSaveGameUpgrade::Steps steps = OldSaveGameUpgrade::StepsFor(*parsed);
    if (steps.stageSpots && stageController && cardController) {
        StageController::ConvertAllStageSpots(*this, cardController->activeSlots);
    }
    if (steps.premiumState) {
        OldSaveUpgrades_1_6::UpgradePremiumState(*this);
    }
    if (steps.below_1_7) {
        OldSaveGameUpgrade::UpgradeBelow_1_7(*this);
    }
    if (steps.below_1_7_2) {
        OldSaveGameUpgrade::UpgradeBelow_1_7_2(*this);
    }
    if (steps.towerLoss_1_9_X) {
        OldSaveGameUpgrade::Upgrade_1_9_X(*this);
    }
    if (steps.below_1_10_0) {
        OldSaveGameUpgrade::Upgrade_1_10_0(*this);
    }
    if (steps.below_1_12_0) {
        OldSaveGameUpgrade::Upgrade_1_12_0(*this);
    }
    if (steps.below_1_13_3) {
        OldSaveGameUpgrade::Upgrade_1_13_3(*this);
    }
    if (steps.below_1_15_0) {
        OldSaveGameUpgrade::Upgrade_1_15_0(*this);
    }
    // The version goes into the same write as the converted records: a run killed after this point
    // never converts them a second time.
    SaveVersionInfo();
    SaveGame().Save();
}

} // namespace vyr
