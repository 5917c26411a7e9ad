#include "services/TarnputModule.h"

#include "app/GameController.h"

namespace vyr {

void TarnputModule::Initialize(GameController& gameController) {
    gameController_ = gameController;
}

bool TarnputModule::PassesPointerEvents() const {
    const GameController* controller = gameController_.get();
    return controller == nullptr || !controller->interactionBlocker.Blocked();
}

} // namespace vyr
