#include "app/HapticTestMenu.h"

#include "app/GameController.h"
#include "services/HapticController.h"

namespace vyr {

void HapticTestMenu::Awake() {
    if (vyr::GameController* game = BaseGameController::gameController.get()) {
        controller = game->hapticController;
    }
}

void HapticTestMenu::HapticFeedback(int setting) {
    if (controller) {
        controller->Feedback(static_cast<vyr::HapticFeedback>(setting));
    }
}

} // namespace vyr
