#include "services/IronSourceController.h"

#include "app/GameController.h"

namespace vyr {

void IronSourceController::Initialize(GameController& gameController) {
    gameController_ = gameController;
}

void IronSourceController::OnSceneExit() {
    ClearRewardCallbacks();
    gameController_.reset();
}

} // namespace vyr
