#include "towers/TowerController.h"

#include "app/GameController.h"
#include "app/InGameMenu.h"
#include "app/TopUI.h"
#include "app/UIController.h"

namespace vyr {

void TowerController::UpdateTowerTypes() {
    const vyr::GameController* controller = gameController.get();
    if (controller != nullptr && controller->uiController && controller->uiController->inGameMenu &&
        controller->uiController->inGameMenu->topUI) {
        controller->uiController->inGameMenu->topUI->UpdateFightBossButtonVisibility();
    }
}

} // namespace vyr
