#include "services/RateUsController.h"

#include "app/GameController.h"

namespace vyr {

void RateUsController::Awake() {
    if (GameController* controller = BaseGameController::gameController.get()) {
        controller->rateUsController = this;
        controller->AddRestartListener(*this);
    }
}

void RateUsController::DebugForcedRateUs() {
    requestsEnabled_ = true;
    requestCountdown_ = 0;
    HandleRateUs();
}

} // namespace vyr
