/*
 * Fills the popup's two texts from the game settings and the level's bag controller when it opens,
 * and passes an accept on to the game controller.
 */
#include "meta/RouletteBagUI.h"

#include "engine/GameObject.h"
#include "game/BonusPickupSettings.h"
#include "game/GameSettings.h"
#include "game/IGameController.h"
#include "game/ILevelManager.h"
#include "lib/SetTextCore.h"
#include "meta/BonusPickupController.h"

namespace vyr {

void RouletteBagUI::OpenPage() {
    BonusPickupUI::OpenPage();
    if (!gameController) {
        return;
    }
    if (rewardText) {
        rewardText->SetText(GameSettings().RouletteBagReward());
    }
    if (remainingText) {
        const bool limited = GameSettings().BonusPickup().rouletteLimitEnabled;
        // The level may be missing, so the count is written only when its bag controller can be
        // reached; otherwise the text keeps what it held.
        const ILevelManager* level = gameController->levelManager.context();
        const BonusPickupController* bags = level != nullptr ? level->bonusPickupController.get() : nullptr;
        if (limited && bags != nullptr) {
            remainingText->SetText(bags->RouletteBagsRemaining());
        }
        remainingText->gameObject().SetActive(limited);
    }
}

void RouletteBagUI::AcceptRouletteBag() {
    if (gameController) {
        gameController->AcceptRouletteBag();
    }
}

} // namespace vyr
