#include "towers/TowerController.h"

#include "app/GameController.h"
#include "app/InGameMenu.h"
#include "app/TopUI.h"
#include "app/UIController.h"

namespace vyr {

void TowerController::UpdateTowerTypes() {
    if (TopUI* top = gameController ? gameController->TopBar() : nullptr) {
        top->UpdateFightBossButtonVisibility();
    }
}

} // namespace vyr
