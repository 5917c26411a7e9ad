/*
 * Records each showing of the bag and sets its closing time, then answers a tap with either a
 * close or the popup.
 */
#include "meta/RouletteBag.h"

#include "game/AdPlacement.h"
#include "game/BonusPickupSettings.h"
#include "game/GameSettings.h"
#include "game/IGameController.h"
#include "game/IInfoScript.h"
#include "meta/BonusPickupController.h"
#include "services/Analytics.h"

namespace vyr {

void RouletteBag::OnShown() {
    Analytics::LogRV(RVLogType::Shown, AdPlacement::RouletteBag, -1);
    hideTime = GameTimeNow() + GameSettings().BonusPickup().rouletteBagShowDuration;
}

void RouletteBag::OnTapped() {
    // Without a tower in the stash there is nothing to raise, so the popup is skipped.
    if (controller && !controller->StashHasTower()) {
        controller->CloseRouletteBag();
        return;
    }
    if (gameController && gameController->infoBox) {
        gameController->infoBox->PushRouletteBag();
    }
}

} // namespace vyr
