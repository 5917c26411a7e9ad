#include "meta/RouletteBagUI.h"

#include "battle/LevelManagerScript.h"
#include "engine/GameObject.h"
#include "game/BonusPickupSettings.h"
#include "game/GameSettings.h"
#include "game/IGameController.h"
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
        const LevelManagerScript* level = gameController->levelManager.get();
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
