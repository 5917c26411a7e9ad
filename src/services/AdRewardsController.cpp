/*
 * Links the reward tracks to the game controller, which is looked up anew on each call; without
 * one, both methods do nothing.
 */
#include "services/AdRewardsController.h"

#include "app/GameController.h"

namespace vyr {

void AdRewardsController::Awake() {
    if (vyr::GameController* controller = BaseGameController::gameController.get()) {
        // The controller receives a plain pointer to this object, which it does not own through
        // it.
        controller->adRewards = this;
        controller->AddRestartListener(*this);
    }
}

void AdRewardsController::HandleReward(CurrencyType currencyType, int reward, ResourceItemType kind,
                                       const std::string& trackingName) const {
    if (vyr::GameController* controller = BaseGameController::gameController.get()) {
        controller->HandleReward(currencyType, reward, kind, trackingName);
    }
}

} // namespace vyr
