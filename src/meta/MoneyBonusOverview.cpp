/*
 * Announces a multiplier of 2 on opening, and passes an accepted boost to the game controller once
 * the base class allows it.
 */
#include "meta/MoneyBonusOverview.h"

#include "game/IGameController.h"

namespace vyr {

void MoneyBonusOverview::OpenPage() {
    BonusOverviewScript::OpenPage();
    onSetMultiplier.Invoke(2);
}

void MoneyBonusOverview::AcceptMoneyBonus() {
    if (NotAllowedToAccept() || !gameController) {
        return;
    }
    PlayButtonSound();
    gameController->AcceptMoneyBonus();
}

} // namespace vyr
