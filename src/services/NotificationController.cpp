#include "services/NotificationController.h"

#include "app/GameController.h"
#include "app/GameSettings.h"
#include "lib/ISaveController.h"
#include "platform/LocalNotifications.h"
#include "services/BaseNotification.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace vyr {

namespace {

constexpr std::int64_t TicksPerHour = DateTime::TicksPerSecond * 3600;

// The id a notification's data names; -1 when it names none.
int IdentifierOf(const NotificationController::CustomData& data) {
    const auto found = data.find("identifier");
    if (found == data.end()) {
        return -1;
    }
    int id = -1;
    const std::string& text = found->second;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    return error == std::errc() && end == text.data() + text.size() ? id : -1;
}

} // namespace

bool NotificationController::NotificationsEnabled() const {
    return Preferences().GetInt(SAVE_NotificationsEnabled, 1) != 0;
}

void NotificationController::NotificationsEnabled(bool enabled) {
    Preferences().SetInt(SAVE_NotificationsEnabled, enabled ? 1 : 0);
    onNotificationsEnabledChanged.Invoke(enabled);
}

void NotificationController::HandleApplicationPause() {
    hostRunning_ = false;
    HandleState();
}

void NotificationController::HandleApplicationUnPause() {
    hostRunning_ = true;
    HandleState();
}

void NotificationController::HandleState() {
    if (hostRunning_) {
        platform::LocalNotifications::CancelAll();
        return;
    }
    if (IsInitializedAndEnabled() && gameController) {
        gameController->RescheduleNotifications();
    }
}

void NotificationController::ClearNotifications(CustomNotificationID kind, int messageAmount) {
    const int first = static_cast<int>(kind);
    const int length = std::max(messageAmount, GameSettings().notifications.maxRepeatsEver + 2);
    cancelledBlocks_.emplace_back(first, first + length - 1);
    for (int id = first; id < first + length; ++id) {
        platform::LocalNotifications::Cancel(id);
    }
}

void NotificationController::ScheduleNotification(DateTime time, const BaseNotification& message,
                                                  const CustomData& data) {
    const int id = IdentifierOf(data);
    if (id < 0) {
        DevLog::LogError(this, "[Notifications] A notification without an identifier is not planned.");
        return;
    }
    const std::string body = message.activeBody.empty() ? message.notificationMessage : message.activeBody;
    const std::map<std::string, std::string>& payload = data;
    platform::LocalNotifications::Schedule(
        {id, time.ToUnixMilliseconds(), message.actionButtonTitle, body, payload});
    for (std::size_t i = 0; i < message.repeats.size(); ++i) {
        const RepeatAlternative& repeat = message.repeats[i];
        const DateTime fire = time.AddTicksClamped(std::int64_t{repeat.hours} * TicksPerHour);
        platform::LocalNotifications::Schedule(
            {id + static_cast<int>(i) + 1, fire.ToUnixMilliseconds(), message.actionButtonTitle,
             repeat.optionalAltText.empty() ? body : repeat.optionalAltText, payload});
    }
}

bool NotificationController::ShouldAskForPermission() const {
    if (platform::LocalNotifications::HasPermission()) {
        return false;
    }
    if (!Preferences().HasKey(SAVE_PermissionRequested)) {
        return true;
    }
    DateTime asked;
    try {
        asked = Preferences().ReadTimestamp(SAVE_PermissionRequested, DateTime());
    } catch (const std::invalid_argument&) {
        return true; // a damaged mark must not silence the question for good
    }
    const std::int64_t wait =
        std::int64_t{GameSettings().requests.notification.askAgainAfterXDays} * DateTime::TicksPerDay;
    return BaseGameController::CurrentTime().Ticks() - asked.Ticks() >= wait;
}

void NotificationController::RequestPermission() {
    platform::LocalNotifications::RequestPermission();
    SetRequestTimestamps(true);
}

void NotificationController::SetRequestTimestamps(bool /*setPlatformTimestamp*/) {
    // The stand-in platform keeps no mark of its own; ours is what the cadence reads.
    Preferences().WriteTimestamp(SAVE_PermissionRequested, BaseGameController::CurrentTime());
}

void NotificationController::OnInitialize() {
    initialized_ = true;
    hostRunning_ = true;
}

} // namespace vyr
