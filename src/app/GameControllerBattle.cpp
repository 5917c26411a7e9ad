/*
 * Passes restarts, boss rewards and the boss retry offer on to the stage, the premium controller
 * and the info box, and skips whichever of them is not there.
 */
#include "app/GameController.h"
#include "app/InfoScript.h"
#include "app/TopUI.h"
#include "battle/CreepScript.h"
#include "battle/StageScript.h"
#include "economy/PremiumCurrencyController.h"
#include "services/Analytics.h"

namespace vyr {

void GameController::RestartInvasion() {
    if (stageActive) {
        stageActive->RestartInvasion();
    }
    if (TopUI* top = TopBar()) {
        top->UpdateWaveGroupsActiveness();
    }
}

void GameController::RewardBossDefeat(const CreepScript& boss) {
    if (boss.IsBoss() && boss.IsDead() && CanUsePremium() && premium) {
        // The reward is based on the current invasion, so this has to run before that number
        // changes.
        premium->RewardBossDefeat(invasionCurrent());
    }
}

void GameController::PushRetryBossBonus(const std::string& bossHealth) {
    Analytics::LogRV(RVLogType::Shown, AdPlacement::RetryBoss, -1);
    if (infoBox) {
        infoBox->PushRetryBossInfo(bossHealth);
    }
}

} // namespace vyr
