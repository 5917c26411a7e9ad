#include "services/AdRewardsController.h"

#include "app/GameController.h"

namespace vyr {

void AdRewardsController::Awake() {
    if (vyr::GameController* controller = BaseGameController::gameController.get()) {
        controller->adRewards = this;
        controller->AddRestartListener(*this);
    }
}

} // namespace vyr
