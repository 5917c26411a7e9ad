// Saving: the periodic, full, base and timer saves, and the pause, resume and quit paths.
#include "app/AppController.h"
#include "app/GameController.h"
#include "battle/StageScript.h"
#include "cards/CardController.h"
#include "economy/OldOfferController.h"
#include "economy/PremiumCurrencyController.h"
#include "economy/Purchaser.h"
#include "economy/TimelineIAP.h"
#include "game/GameBalance.h"
#include "game/GameSettings.h"
#include "lib/DevLog.h"
#include "lib/ISaveController.h"
#include "meta/AchievementController.h"
#include "meta/AdRewardsController.h"
#include "meta/PlayerController.h"
#include "meta/TournamentController.h"
#include "services/Analytics.h"
#include "services/AnalyticsTenjin.h"
#include "services/CheckForGDPR.h"
#include "services/IAdController.h"
#include "services/NotificationController.h"

namespace vyr {

// Saves the game at intervals, on pause and on quit, and on resume works through what happened in
// the time away. Save runs only when CanSave allows it: it has the components save themselves
// first and finishes with SaveData. SaveTimers heeds the save block alone, so it still works while
// a stage is loading. The last-online timestamp ties the two halves together: the saving paths
// write it, and the resume path reads it back to work out earnings, offers and tournament
// progress.
bool GameController::CanSave() const {
    return gameState && gameState->isStarted && !gameState->stageLoading && !blockSavegame;
}

void GameController::Save() {
    if (!CanSave()) {
        return;
    }
    SaveComponents();
    if (vyr::AppController* app = AppController()) {
        app->Save();
    }
    SaveData();
    Report("saved");
}

// Makes no check of its own whether saving is allowed, as Save has done that. A component that is
// absent is skipped.
void GameController::SaveComponents() {
    if (stageActive) {
        stageActive->Save(true);
    }
    if (playerController) {
        playerController->Save();
    }
    if (premium) {
        premium->Save();
    }
    if (cardController) {
        cardController->Save();
    }
    if (achievements) {
        achievements->Save();
    }
    if (offerController) {
        offerController->Save();
    }
    if (vyr::Purchaser* purchaser = PurchaserIAP()) {
        purchaser->Save();
    }
    if (adRewards) {
        adRewards->Save();
    }
    Analytics::Save();
}

void GameController::SaveTimers() {
    if (blockSavegame) {
        return;
    }
    ISaveController& preferences = Preferences();
    // The boosts go into the preferences but the timestamp into the save game, and only the
    // preferences are written out here. The callers in this class therefore follow with Save.
    preferences.SetFloat(SAVE_MoneyBoostTime, timerBonusMoney);
    preferences.SetFloat(SAVE_TowerSpeedBoostTime, timerBonusTowerSpeed);
    preferences.SetFloat(SAVE_EnemyBoostTime, timerBonusEnemyHealth);
    preferences.SetInt(SAVE_MoneyBoostCounter, countExtensionBonusMoney);
    preferences.SetInt(SAVE_TowerSpeedBoostCounter, countExtensionBonusTowerSpeed);
    SaveGame().WriteTimestamp(SAVE_LastTimeOnline, CurrentTime());
    preferences.Save();
}

// Mirrors SaveTimers, so keys must be changed in both. A missing key reads as 0, that is, no boost
// left; the enemy boost has no extension counter.
void GameController::LoadBonusTimers() {
    const ISaveController& preferences = Preferences();
    timerBonusMoney = preferences.GetFloat(SAVE_MoneyBoostTime, 0.0f);
    timerBonusTowerSpeed = preferences.GetFloat(SAVE_TowerSpeedBoostTime, 0.0f);
    timerBonusEnemyHealth = preferences.GetFloat(SAVE_EnemyBoostTime, 0.0f);
    countExtensionBonusMoney = preferences.GetInt(SAVE_MoneyBoostCounter, 0);
    countExtensionBonusTowerSpeed = preferences.GetInt(SAVE_TowerSpeedBoostCounter, 0);
}

engine::Routine GameController::PeriodicalSaveGame() {
    while (true) {
        // Waits first, so the first save comes one full interval after the start.
        co_await engine::WaitForSeconds(waitForSaveInterval);
        // Written with every save too, so that after a crash the time played is not paid again as
        // time away.
        if (CanSave()) {
            SaveGame().WriteTimestamp(SAVE_LastTimeOnline, CurrentTime());
        }
        Save();
    }
}

void GameController::OnApplicationPause(bool paused) {
    AnalyticsTenjin::OnApplicationPause(paused);
    if (!paused) {
        // Runs as a coroutine because a resume may have to wait until the game has started.
        StartCoroutine(HandleApplicationUnpause());
        Report("resumed");
        return;
    }
    DevLog::Log(this, "Saving on Pause");
    Report("pause");
    // Given before the save so that the rewards are in it.
    GiveOwedRewardsNow();
    Save();
    // The save block holds here too: a developer slot load must not get the old game written over it.
    if (!blockSavegame) {
        // Save does nothing before the game has started or while a stage loads; this call still
        // writes the data in those cases.
        SaveData();
    }
    HandleApplicationPause();
}

void GameController::HandleApplicationPause() {
    if (!gameState) {
        return;
    }
    // The save made earlier in OnApplicationPause came before this timestamp, so a second one
    // follows to take it in.
    SaveTimers();
    Save();
    if (notifications) {
        notifications->HandleApplicationPause();
    }
    ReportSessionEnd();
}

void GameController::ReportSessionEnd() {
    if (playerController && playerController->IsRunning()) {
        if (vyr::AppController* app = AppController()) {
            app->LogSessionAction(SessionAction::End, stageActive.get());
        }
    }
}

engine::Routine GameController::HandleApplicationUnpause() {
    if (!gameState) {
        co_return;
    }
    // A resume can arrive before the game has started. The state is tested again on each check,
    // since it may disappear during the wait.
    co_await engine::WaitUntil([this] { return gameState && gameState->isStarted; });
    if (checkForGDPR && !checkForGDPR->IsScreenLoaded()) {
        checkForGDPR->Initialize(*this);
    }
    CancelDragging();
    // Read before anything below can save, because SaveTimers and the periodic save overwrite the
    // timestamp.
    lastTimeOnlineTimestamp = ReadLastTimeOnline();
    HandleApplaunchAnalytics(false);
    // The order matters: the earnings need timerBonusMoney as it stood when the timers were saved,
    // so they are worked out after the load and before the recalculation.
    LoadBonusTimers();
    CalculateOfflineEarnings(lastTimeOnlineTimestamp);
    RecalculateBonusTimers();
    if (premium) {
        premium->CheckDailyPremiumReward();
    }
    if (vyr::AppController* app = AppController()) {
        app->LogSessionAction(SessionAction::Start, stageActive.get());
    }
    if (notifications) {
        notifications->HandleApplicationUnPause();
    }
    // Converted to double before dividing, so fractions survive: at 10 ticks a second, 45 ticks
    // give 4.5 seconds.
    const double secondsAway = static_cast<double>(CurrentTime().Ticks() - lastTimeOnlineTimestamp.Ticks()) /
                               DateTime::TicksPerSecond;
    const GameBalance* balance = GameSettings().gameBalanceUsed;
    // Absences below the offline minimum leave the offers alone, while the stage and the
    // tournament below are updated after any length of time.
    if (balance != nullptr &&
        static_cast<float>(secondsAway) >= static_cast<float>(balance->secondsMinimumOffline)) {
        HandleActiveIapOffers();
    }
    if (stageActive) {
        stageActive->HandleOfflineActions();
    }
    if (tournament &&
        tournament->CurrentTournamentState() != TournamentController::ActivityState::NotStarted) {
        tournament->UpdateContestants(TournamentController::CalculationType::Offline);
    }
}

void GameController::OnApplicationQuit() {
    // Quitting before the start writes nothing, so the last-online time of the previous session
    // stays in place.
    if (!gameState || !gameState->isStarted) {
        return;
    }
    DevLog::Log(this, "Saving on Quit");
    GiveOwedRewardsNow();
    // The timers go first so that the full save includes the new timestamp.
    SaveTimers();
    Save();
    RescheduleNotifications();
    if (notifications) {
        notifications->HandleApplicationQuit();
    }
    if (IsRunning() && playerController && playerController->ValidState()) {
        if (vyr::AppController* app = AppController()) {
            app->LogSessionAction(SessionAction::End, stageActive.get());
        }
    }
    Report("quit");
}

void GameController::OnDestroy() {
    if (IAdController* ads = AdController()) {
        ads->OnSceneExit();
    }
}

} // namespace vyr
