#include "services/IronSourceController.h"

#include "app/GameController.h"

namespace vyr {

void IronSourceController::Initialize(GameController& gameController) {
    gameController_ = gameController;
}

void IronSourceController::OnSceneExit() {
    // No video is ever shown here, so no reward callbacks are held.
    gameController_.reset();
}

} // namespace vyr
