// The per-frame step and the next-frame queue.
#include "app/AppController.h"
#include "app/GameController.h"
#include "app/InGameMenu.h"
#include "battle/LevelManagerScript.h"
#include "battle/StageScript.h"
#include "battle/WaveUIController.h"
#include "economy/PremiumCurrencyController.h"
#include "economy/Purchaser.h"
#include "economy/TimelineIAP.h"
#include "engine/EventSystem.h"
#include "engine/Time.h"
#include "lib/DevLog.h"
#include "meta/PlayerController.h"
#include "meta/TournamentController.h"
#include "platform/DeviceClock.h"
#include "services/Analytics.h"
#include "towers/TowerSpotController.h"
#include "tutorial/TutorialController.h"

#include <exception>

namespace vyr {

// Queues actions for later and advances the game by one frame. Update runs the queue, the
// interaction blocker and the ad wait in every state, but calls AdvanceGame only while the game is
// running. AdvanceGame first serves shop, tutorial, lootboxes and input, then stops if the info
// view is open, which freezes game time, level and stage. A back key press lives for one frame:
// Update records it, HandleBackButton consumes it through UpdateInput, and Update clears it at the
// end. A queued action without a target is logged under this object's name.
void GameController::SetCallNextFrame(std::function<void()> action, std::string method, std::string target) {
    onNextFrame_.push_back(
        DelayedCall{std::move(action), std::move(method), target.empty() ? Name() : std::move(target)});
}

void GameController::Update() {
    const float deltaTime = platform::DeviceClock::ClampFrameTime(engine::Time::deltaTime());
    if (const engine::EventSystem* events = engine::EventSystem::current();
        events != nullptr && events->backKeyDown()) {
        backButtonPressed = true;
    }
    HandleDelayedCalls();
    interactionBlocker.HandleUpdate();
    UpdateWaitForAd();
    if (!IsNotRunning()) {
        AdvanceGame(deltaTime);
    }
    // Cleared even when the game is not running, so a press made then does not take effect in a
    // later frame.
    backButtonPressed = false;
}

void GameController::AdvanceGame(float deltaTime) {
    lastTimeOnlineTimestamp = CurrentTime();
    UpdateShopRetrieval();
    if (vyr::TimelineIAP* timeline = TimelineIAP()) {
        timeline->HandleUpdate();
    }
    if (tournament) {
        tournament->HandleUpdate();
    }
    UpdateTutorial();
    if (premium) {
        premium->HandleUpdate();
    }
    UpdateLootUnboxing();
    if (stageActive && stageActive->spots) {
        stageActive->spots->RecalcUnlocked(false);
    }
    UpdateRV();
    delayInteractionRV -= deltaTime;
    UpdateInput();
    Analytics::LogGameTime(deltaTime);
    // Banners end on engine time, like their animations.
    if (inGameMenu && inGameMenu->waveUI) {
        inGameMenu->waveUI->HandleUpdate();
    }
    if (isInfoView) {
        return;
    }
    AdvanceStarterPackButton();
    // Game time stands still during a tutorial, and its listeners are not called, while the level
    // and stage below keep updating.
    if (!tutorialController || !tutorialController->IsTutorial()) {
        gameState->gameTime += deltaTime;
        onGameTime.Invoke(gameState->gameTime);
    }
    if (levelManager) {
        levelManager->HandleUpdate();
    }
    if (stageActive) {
        stageActive->HandleUpdate();
    }
}

void GameController::HandleDelayedCalls() {
    // Actions queued while these run join the same queue and run in this pass.
    while (!onNextFrame_.empty()) {
        // The call is moved out and removed before it runs. The action may append to the queue,
        // and one that throws is already gone and will not be repeated.
        DelayedCall call = std::move(onNextFrame_.front());
        onNextFrame_.pop_front();
        try {
            call.action();
        } catch (const std::exception& e) {
            DevLog::LogError(this, "Could not execute a delayed call: {0} on {1}, due to: {2}", call.method,
                             call.target, e.what());
        } catch (...) {
            // Catches thrown values that are not standard exceptions, so one failing action does
            // not keep the rest of the queue from running.
            DevLog::LogError(this, "Could not execute a delayed call: {0} on {1}, due to: {2}", call.method,
                             call.target, "an unknown exception");
        }
    }
}

void GameController::UpdateShopRetrieval() {
    // A paid offer's grant needs no store: an offline player gets it too.
    vyr::TimelineIAP* timeline = TimelineIAP();
    // A purchased pack offer takes this frame for itself, and retrieved purchases wait for a later
    // one. While the shop is showing the offer is held back and the check for retrieved purchases
    // goes ahead.
    if (timeline != nullptr && timeline->HasPurchase() && !IsShopShowing()) {
        PushPackOffer();
        return;
    }
    vyr::Purchaser* purchaser = PurchaserIAP();
    if (purchaser == nullptr || !purchaser->IsInitialized()) {
        return;
    }
    if (purchaser->HasRetrievedSomething() && purchaser->IsRetrieveTimerDone()) {
        ShowRetrievedPurchases();
    }
}

void GameController::UpdateTutorial() {
    if (stageActive) {
        stageActive->HandleTutorial();
    }
}

void GameController::UpdateLootUnboxing() {
    // HoldLootboxOpeningForPurchase moves this time forward. Held until 12.5, a waiting lootbox
    // stays closed at 12.4 and is pushed in the first frame at or after 12.5.
    if (HasLootboxToOpen() && engine::Time::time() >= lootboxOpeningHeldUntil_) {
        PushLootboxOpen();
    }
}

void GameController::HandleBackButton() {
    // Checked in this order; the first that fails ends it, so a page sees the key only when nothing
    // is awaited.
    if (!backButtonPressed || IsWaitingForIAP() || IsWaitingForAd()) {
        return;
    }
    if (TopPageConsumesBackButton()) {
        return;
    }
    if (IsFoldOutOpened()) {
        FoldOutMenuBackKey();
        return;
    }
    // The tutorial is asked only after the pages and the fold-out menu, so it can keep the quit
    // dialog away without stopping the key from closing those.
    if (tutorialController && tutorialController->BlockQuitDialog()) {
        return;
    }
    ShowQuitDialog();
}

} // namespace vyr
