/*
 * Fills the popup with the configured reward each time it opens, and hands the accept button's
 * press to the game controller, which carries out the rest.
 */
#include "meta/MediumCurrencyBagUI.h"

#include "game/GameSettings.h"
#include "game/IGameController.h"
#include "lib/SetTextCore.h"

namespace vyr {

void MediumCurrencyBagUI::OpenPage() {
    BonusPickupUI::OpenPage();
    if (gameController && rewardText) {
        rewardText->SetText(GameSettings().MediumCurrencyBagReward());
    }
}

void MediumCurrencyBagUI::AcceptMediumCurrencyBag() {
    PlayButtonSound();
    if (gameController) {
        gameController->AcceptMediumCurrencyBag();
    }
}

} // namespace vyr
