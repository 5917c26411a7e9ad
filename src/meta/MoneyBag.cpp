/*
 * Logs the rewarded-video offer when the bag appears and, on a tap, pushes its popup through the
 * info box.
 */
#include "meta/MoneyBag.h"

#include "game/AdPlacement.h"
#include "game/IGameController.h"
#include "game/IInfoScript.h"
#include "services/Analytics.h"

namespace vyr {

void MoneyBag::OnShown() {
    Analytics::LogRV(RVLogType::Shown, AdPlacement::Moneybag, -1);
}

void MoneyBag::OnTapped() {
    if (gameController && gameController->infoBox) {
        gameController->infoBox->PushMoneyBag();
    }
}

} // namespace vyr
