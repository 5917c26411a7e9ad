/*
 * Shows the daily premium currency amount and pays it on the claim. Opening clears the claim flag
 * before refreshing the amount; a claim sets it, pays, raises its event, plays the sound and
 * closes through the same check that guards the claim.
 */
#include "meta/DailyRewardUIController.h"

#include "economy/PremiumCurrencyController.h"
#include "game/GameSettings.h"
#include "game/IBottomGUIController.h"
#include "game/IGameController.h"
#include "game/IInGameMenu.h"
#include "game/particleAttractorMove.h"
#include "services/AudioController.h"

namespace vyr {

void DailyRewardUIController::OnInitialize() {
    const IInGameMenu* menu = gameController ? gameController->Menu() : nullptr;
    if (particleAttractor && menu != nullptr && menu->bottomGUI) {
        particleAttractor->target = menu->bottomGUI.context()->currencyParticlesTarget;
    }
}

void DailyRewardUIController::OpenPage() {
    claimed_ = false;
    InfoPopup::OpenPage();
    UpdateReward();
}

void DailyRewardUIController::UpdateReward() {
    if (gameController) {
        onChangeRewardValue.Invoke(std::to_string(GameSettings().premiumCurrencyDailyReward));
    }
}

void DailyRewardUIController::ReceiveDailyReward() {
    // A second tap while the page closes pays nothing.
    if (claimed_ || !AllowedToClose() || !gameController) {
        return;
    }
    // Set before the payment and the event, so a listener that calls the claim again gets nothing.
    claimed_ = true;
    if (gameController->premium) {
        gameController->premium->ReceiveDailyPremiumReward();
    }
    onReceiveDailyReward.Invoke();
    AudioController::PlayGemsEarnedSound();
    Close();
}

void DailyRewardUIController::Close() {
    if (AllowedToClose()) {
        InfoPopup::Close();
    }
}

} // namespace vyr
