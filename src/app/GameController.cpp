#include "app/GameController.h"

#include "app/AppController.h"
#include "services/AudioController.h"
#include "services/HapticController.h"
#include "services/IAdController.h"

namespace vyr {

IAdController* GameController::AdController() const {
    vyr::AppController* controller = BaseGameController::AppController();
    return controller != nullptr ? controller->AdController() : nullptr;
}

AudioController* GameController::AudioController() const {
    vyr::AppController* controller = BaseGameController::AppController();
    return controller != nullptr ? controller->audioController.get() : nullptr;
}

RemoteController* GameController::RemoteSettings() const {
    vyr::AppController* controller = BaseGameController::AppController();
    return controller != nullptr ? controller->remoteSettings.get() : nullptr;
}

void GameController::HapticFeedback(vyr::HapticFeedback setting) {
    if (hapticController) {
        hapticController->Feedback(setting);
    }
}

} // namespace vyr
