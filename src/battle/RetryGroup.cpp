/*
 * Runs a popup on a countdown: opening takes the time from the ad settings, updates subtract the
 * frame time, and reaching zero closes the popup.
 */
#include "battle/RetryGroup.h"

#include "engine/Time.h"
#include "game/AdSettings.h"
#include "game/AppContext.h"
#include "game/GameSettings.h"
#include "game/IGameController.h"
#include "services/AudioController.h"

namespace vyr {

float RetryGroup::BonusPopupVisibleLength() {
    const AppContext* app = AppContext::Current();
    const vyr::GameSettings* settings = app != nullptr ? app->GameSettings() : nullptr;
    return settings != nullptr ? settings->adSettings.lengthBonusPopUpVisible : 0.0f;
}

void RetryGroup::OpenPage() {
    if (const vyr::AudioController* audio = audioController()) {
        audio->PlayPopupSound(vyr::AudioController::PopUpSoundType::Default);
    }
    // A length of 0 starts no countdown, since HandleUpdate returns at once for it; the popup then
    // stays open until something else closes it.
    timeBonusGroupRetryPopUpVisible = BonusPopupVisibleLength();
    InfoPopup::OpenPage();
}

void RetryGroup::Close() {
    InfoPopup::Close();
    // With -1 here HandleUpdate returns early, so the timer closes the popup once per opening.
    timeBonusGroupRetryPopUpVisible = -1.0f;
}

void RetryGroup::HandleUpdate() {
    InfoPopup::HandleUpdate();
    if (timeBonusGroupRetryPopUpVisible <= 0.0f) {
        return;
    }
    timeBonusGroupRetryPopUpVisible -= engine::Time::deltaTime();
    if (timeBonusGroupRetryPopUpVisible <= 0.0f) {
        Close();
    }
}

} // namespace vyr
