#include "services/HapticController.h"

#include "app/GameController.h"
#include "lib/ISaveController.h"
#include "platform/Device.h"

namespace vyr {

void HapticController::Awake() {
    if (vyr::GameController* controller = BaseGameController::gameController.get()) {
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
