/*
 * Offers the video for a bag, swapping the active and inactive buttons on each update by whether a
 * video can be watched. VisualizeReward disables the button, announces the reward and closes the
 * page after a delay; OpenPage enables the button again for the next use.
 */
#include "meta/BonusPickupUI.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "game/ArtSettings.h"
#include "game/IGameController.h"
#include "services/IAdController.h"

namespace vyr {

void BonusPickupUI::OpenPage() {
    InfoPopup::OpenPage();
    if (activeButton) {
        activeButton->SetInteractable(true);
    }
}

void BonusPickupUI::HandleUpdate() {
    if (!gameController) {
        return;
    }
    const IAdController* ads = gameController->AdController();
    const bool canWatch = gameController->HasInternet() && ads != nullptr && ads->IsIncentivizedAvailable();
    if (activeButton) {
        activeButton->gameObject().SetActive(canWatch);
    }
    if (notActiveButton) {
        notActiveButton->SetActive(!canWatch);
    }
}

void BonusPickupUI::VisualizeReward() {
    if (activeButton) {
        // Disabled before the event is sent, so the button cannot be pressed again while the page
        // waits to close.
        activeButton->SetInteractable(false);
    }
    onReceiveReward.Invoke();
    StartCoroutine(_CloseAfterReward());
}

engine::Routine BonusPickupUI::_CloseAfterReward() {
    co_await engine::WaitForSeconds(gameController ? ArtSettings().delayMoneyBagVisualization : 0.0f);
    Close();
}

} // namespace vyr
