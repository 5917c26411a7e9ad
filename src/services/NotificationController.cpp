#include "services/NotificationController.h"

#include "app/GameSettings.h"
#include "lib/ISaveController.h"

#include <algorithm>

namespace vyr {

bool NotificationController::NotificationsEnabled() const {
    return Preferences().GetInt(SAVE_NotificationsEnabled, 1) != 0;
}

void NotificationController::NotificationsEnabled(bool enabled) {
    Preferences().SetInt(SAVE_NotificationsEnabled, enabled ? 1 : 0);
    onNotificationsEnabledChanged.Invoke(enabled);
}

void NotificationController::ClearNotifications(CustomNotificationID kind, int messageAmount) {
    const int first = static_cast<int>(kind);
    const int length = std::max(messageAmount, GameSettings().notifications.maxRepeatsEver + 2);
    cancelledBlocks_.emplace_back(first, first + length - 1);
}

void NotificationController::OnInitialize() {
    initialized_ = true;
    hostRunning_ = true;
}

} // namespace vyr
