/*
 * Recalculates the reward each time the popup opens and sends it out as text through onSetReward;
 * accepting is left to the game controller, if there is one.
 */
#include "meta/MoneyBagUI.h"

#include "game/GameSettings.h"
#include "game/IGameController.h"

namespace vyr {

void MoneyBagUI::OpenPage() {
    BonusPickupUI::OpenPage();
    CalculateMoneyReward();
}

void MoneyBagUI::CalculateMoneyReward() {
    if (gameController) {
        onSetReward.Invoke(
            gameController->GetRoulettePrice(static_cast<float>(GameSettings().MoneyBagReward())).ToString());
    }
}

void MoneyBagUI::AcceptMoneyBag() {
    if (gameController) {
        gameController->AcceptMoneyBag();
    }
}

} // namespace vyr
