/*
 * Presents the offline earnings and lets the player take them once, single or doubled. SetData
 * opens a new offer by clearing claimed_, the flag both choices check. ClickClose sets it at once,
 * whereas the doubled path sets it only when OnRewardOfflineEarningsDouble reports the grant.
 * HandleUpdate swaps the two double buttons as videos come and go.
 */
#include "meta/OfflineEarningsUIScript.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "game/IGameController.h"
#include "lib/SetTextCore.h"
#include "services/AudioController.h"
#include "services/IAdController.h"

namespace vyr {

namespace {

constexpr float ShowingDelay = 0.1f;

} // namespace

void OfflineEarningsUIScript::SetData(const BigValue& amount) {
    claimed_ = false;
    gain = amount;
    // Kept apart from gain for display; a gain of 150 gives 300.
    doubleGain = amount * BigValue(2.0);
    if (offlineEarningsText) {
        offlineEarningsText->SetText(gain.ToString());
    }
    if (doubleEarningsText) {
        doubleEarningsText->SetText(doubleGain.ToString());
    }
}

engine::Routine OfflineEarningsUIScript::_ShowInfoPopup() {
    co_await engine::WaitForSeconds(ShowingDelay);
    co_await InfoPopup::_ShowInfoPopup();
}

void OfflineEarningsUIScript::OpenPage() {
    InfoPopup::OpenPage();
    AudioController::PlayPopupSound(AudioController::PopUpSoundType::OfflineEarnings);
}

void OfflineEarningsUIScript::HandleUpdate() {
    const vyr::IGameController* controller = gameController.context();
    const IAdController* ads = controller != nullptr ? AdController() : nullptr;
    const bool videoReady = controller != nullptr && controller->HasInternet() && ads != nullptr &&
                            ads->IsIncentivizedAvailable();
    if (button) {
        button->gameObject().SetActive(videoReady);
    }
    if (offlineButton) {
        offlineButton->SetActive(!videoReady);
    }
}

void OfflineEarningsUIScript::ClickClose() {
    vyr::IGameController* controller = gameController.context();
    if (claimed_ || controller == nullptr) {
        return;
    }
    // The controller pays, hides the page and tells the stash bar.
    claimed_ = true;
    // The claim is set before this call, so a second press finds it taken and cannot collect
    // again.
    controller->ReceiveOfflineEarnings();
}

bool OfflineEarningsUIScript::HandleBackButton() {
    // The back key counts as collecting, so leaving this way does not lose the amount.
    ClickClose();
    return true;
}

void OfflineEarningsUIScript::ClickDouble() {
    if (claimed_ || !gameController) {
        return;
    }
    // The claim stays open here: until the doubled grant is reported, the single amount can still
    // be collected.
    gameController->ReceiveOfflineEarningsDouble();
}

void OfflineEarningsUIScript::OnRewardOfflineEarningsDouble() {
    claimed_ = true;
    if (doubleEarningsClaimParticle) {
        doubleEarningsClaimParticle->Play();
    }
}

} // namespace vyr
