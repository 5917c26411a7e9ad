/*
 * Offers a retry of a failed boss and passes the player's answer to the game controller. A request
 * shows the boss's remaining life and may start a countdown; HandleUpdate runs that countdown and
 * keeps the buttons matched to ad availability. The timer and the back button both end in Decline.
 */
#include "battle/RetryBossScript.h"

#include "battle/RetryGroup.h"
#include "engine/Time.h"
#include "game/AdSettings.h"
#include "game/IGameController.h"
#include "services/AudioController.h"
#include "services/IAdController.h"

#include <stdexcept>

namespace vyr {

void RetryBossScript::RequestPage() {
    // This form always throws, because the page cannot be shown without the health text.
    throw std::invalid_argument("Supply bosshealth");
}

void RetryBossScript::RequestPage(const std::string& bossHealth) {
    // Clearing the timer first keeps an earlier request's countdown from running on when the
    // visible length is zero or less.
    autoDeclineTimer = AutoDeclineOff;
    InfoPopup::RequestPage();
    const float visible = RetryGroup::BonusPopupVisibleLength();
    if (visible > 0.0f) {
        autoDeclineTimer = visible;
    }
    onPushBossHealthRemaining.Invoke(bossHealth);
}

void RetryBossScript::OpenPage() {
    InfoPopup::OpenPage();
    if (const vyr::AudioController* audio = audioController()) {
        audio->PlayPopupSound(vyr::AudioController::PopUpSoundType::Default);
    }
}

void RetryBossScript::HandleUpdate() {
    InfoPopup::HandleUpdate();
    // While the game is paused the countdown stands still and the buttons keep their state.
    if (!gameController || gameController->IsPaused()) {
        return;
    }
    // Once the timer reaches zero or below this test fails, so one countdown declines only once.
    if (autoDeclineTimer > 0.0f) {
        autoDeclineTimer -= engine::Time::deltaTime();
        if (autoDeclineTimer <= 0.0f) {
            Decline();
        }
    }
    const IAdController* ads = gameController->AdController();
    const bool canWatch = gameController->HasInternet() && ads != nullptr && ads->IsIncentivizedAvailable();
    if (buttonActive) {
        buttonActive->SetActive(canWatch);
    }
    if (buttonOffline) {
        buttonOffline->SetActive(!canWatch);
    }
}

void RetryBossScript::Accept() {
    if (gameController) {
        gameController->AcceptRetryBossWave();
    }
}

void RetryBossScript::Decline() {
    // Without an open request, a back press or timer declines nothing.
    if (isRequested && gameController) {
        gameController->DeclineRetryBossWave();
    }
}

bool RetryBossScript::HandleBackButton() {
    Decline();
    // The back press counts as handled even when there was nothing to decline.
    return true;
}

} // namespace vyr
