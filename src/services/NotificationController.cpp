#include "services/NotificationController.h"

#include "lib/ISaveController.h"

namespace vyr {

bool NotificationController::NotificationsEnabled() const {
    return Preferences().GetInt(SAVE_NotificationsEnabled, 1) != 0;
}

void NotificationController::OnInitialize() {
    initialized_ = true;
    hostRunning_ = true;
}

} // namespace vyr
