// The start-up and main-loop calls into the boosts, offline earnings, rewarded videos and drags. Their own
// work comes with that code; each body here is what the start-up relies on so far.
#include "app/GameController.h"

namespace vyr {

void GameController::RecalculateBonusTimers() {
    RecalculateMoneyBonusTimer();
    RecalculateTowerBonusTimer();
}

void GameController::RecalculateMoneyBonusTimer() {
    // Both boosts are permanent: the timer is not counted down.
}

void GameController::RecalculateTowerBonusTimer() {
    // Both boosts are permanent: the timer is not counted down.
}

void GameController::CalculateOfflineEarnings(DateTime /*lastTimeOnline*/) {
    // The offline earnings come with their own code.
    offlineEarnings = BigValue();
}

void GameController::HideWaitForAdScreen(bool unpause) {
    // Closing the wait-for-ad overlay comes with the advertisement rewards.
    if (unpause) {
        UnpauseGame();
    }
}

void GameController::UpdateWaitForAd() {
    // The rewarded-video wait comes with the advertisement rewards.
}

void GameController::UpdateRV() {
    // The rewarded-video and boost displays come with the boosts.
}

void GameController::HandleActiveIapOffers() {
    // The entry popup of the active pack offer comes with the purchases glue.
}

void GameController::HandlePress() {
    // Tower drags come with the towers' input code.
}

void GameController::CancelDragging() {
    isDragging = false;
    objectBeingDragged = nullptr;
}

} // namespace vyr
