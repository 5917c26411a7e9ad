/*
 * Logs the rewarded-video offer when the bag appears, sets the time it closes, and on a tap asks
 * the info box for its popup.
 */
#include "meta/MediumCurrencyBag.h"

#include "game/AdPlacement.h"
#include "game/BonusPickupSettings.h"
#include "game/GameSettings.h"
#include "game/IGameController.h"
#include "game/IInfoScript.h"
#include "services/Analytics.h"

namespace vyr {

void MediumCurrencyBag::OnShown() {
    Analytics::LogRV(RVLogType::Shown, AdPlacement::MediumCurrencyBag, -1);
    // An absolute game time: shown at 100 with a duration of 30, it is 130.
    hideTime = GameTimeNow() + GameSettings().BonusPickup().mediumCurrencyBagShowDuration;
}

void MediumCurrencyBag::OnTapped() {
    if (gameController && gameController->infoBox) {
        gameController->infoBox->PushMediumCurrencyBag();
    }
}

} // namespace vyr
