/*
 * Shows the offer button and its countdown while the timeline has an active offer, polling every
 * update, and opens the offer popup on a press.
 */
#include "economy/StarterPackButton.h"

#include "economy/TimelineIAP.h"
#include "engine/GameObject.h"
#include "game/AppContext.h"
#include "game/IGameController.h"
#include "game/IInfoScript.h"

namespace vyr {

void StarterPackButton::HandleUpdate() {
    if (!IsRunning()) {
        return;
    }
    const AppContext* app = AppContext::Current();
    const TimelineIAP* timeline = app != nullptr ? app->timelineIAP.get() : nullptr;
    if (timeline != nullptr && timeline->IsOfferActive()) {
        if (!isVisible) {
            ShowButton();
        }
        // Also raised in the update that first shows the button.
        onChangeStarterPackTimer.Invoke(timeline->GetRemainingOfferTime());
    } else if (isVisible || gameObject().activeSelf()) {
        isVisible = false;
        gameObject().SetActive(false);
    }
}

void StarterPackButton::ShowButton() {
    isVisible = true;
    gameObject().SetActive(true);
}

void StarterPackButton::OpenStarterPack() {
    // Does nothing without premium or an info box.
    if (gameController && gameController->premium && gameController->infoBox) {
        gameController->infoBox->PushPackOffer();
    }
}

} // namespace vyr
