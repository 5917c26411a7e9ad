/*
 * Takes the haptic controller from the game once on waking, then passes it each requested number,
 * cast unchecked to the feedback enum.
 */
#include "app/HapticTestMenu.h"

#include "game/IGameController.h"
#include "services/HapticController.h"

namespace vyr {

void HapticTestMenu::Awake() {
    if (IGameController* game = IGameController::gameController.context()) {
        controller = game->hapticController;
    }
}

void HapticTestMenu::HapticFeedback(int setting) {
    if (controller) {
        controller->Feedback(static_cast<vyr::HapticFeedback>(setting));
    }
}

} // namespace vyr
