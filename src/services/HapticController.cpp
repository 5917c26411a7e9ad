#include "services/HapticController.h"

#include "game/IGameController.h"
#include "lib/ISaveController.h"
#include "platform/Device.h"

namespace vyr {

void HapticController::Awake() {
    Register();
}

// The game's start-up can run while the scene still wakes, before this was registered: then the first
// frame's start initialises it; a later restart initialises it again as usual.
void HapticController::Start() {
    Register();
    if (!gameController) {
        if (vyr::IGameController* controller = IGameController::gameController.context()) {
            Initialize(*controller);
        }
    }
}

void HapticController::Register() {
    vyr::IGameController* controller = IGameController::gameController.context();
    if (controller != nullptr && controller->hapticController.get() != this) {
        controller->hapticController = this;
        controller->AddRestartListener(*this);
    }
}

void HapticController::OnInitialize() {
    // fallbackVibrate would go to the vibration service along with it; none takes it here.
    isSupported_ = platform::Device::SupportsVibration();
    if (gameController) {
        gameController->HandleFeedbackInit();
    }
}

bool HapticController::HapticEnabled() const {
    return Preferences().GetInt(PreferenceHapticEnabled, 1) != 0;
}

void HapticController::SetHapticEnabled(bool enabled) {
    Preferences().SetInt(PreferenceHapticEnabled, enabled ? 1 : 0);
    onSettingChange.Invoke(enabled);
}

} // namespace vyr
