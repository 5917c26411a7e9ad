#pragma once

#include "app/GameBehaviour.h"
#include "engine/DesignerEvent.h"
#include "lib/DateTime.h"
#include "services/CustomNotificationID.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace vyr {

class BaseNotification;

// Local notifications: the switch, and the host's foreground state that decides when they are planned.
class NotificationController : public GameBehaviour {
public:
    static constexpr const char* SAVE_NotificationsEnabled = "NotificationsEnabled";
    // When the player last answered (or was last asked) the permission question, on the game clock.
    static constexpr const char* SAVE_PermissionRequested = "NotificationPermissionRequested";
    engine::DesignerEvent<bool> onNotificationsEnabledChanged;

    // The data handed to the platform with a notification.
    struct CustomData : std::map<std::string, std::string> {
        // "identifier": the id (type + offset); "typeID": the kind's own id.
        void SetTypeAndID(CustomNotificationID type, int idOffset) {
            (*this)["identifier"] = std::to_string(static_cast<int>(type) + idOffset);
            (*this)["typeID"] = std::to_string(static_cast<int>(type));
        }
    };
    // First and last id of a cancelled block.
    using IdBlock = std::pair<int, int>;

    bool NotificationsEnabled() const;
    // Stores the switch in the preferences and raises onNotificationsEnabledChanged.
    void NotificationsEnabled(bool enabled);
    bool IsHostRunning() const { return hostRunning_; }
    bool IsInitializedAndEnabled() const { return initialized_ && NotificationsEnabled(); }
    void HandleApplicationPause();
    void HandleApplicationUnPause();
    void HandleApplicationQuit() { hostRunning_ = false; }
    // Leaving the foreground with notifications on plans them; coming back cancels every pending one.
    void HandleState();
    // Cancels the kind's whole id block: kind .. kind + max(messageAmount, maxRepeatsEver + 2) - 1.
    void ClearNotifications(CustomNotificationID kind, int messageAmount = 0);
    // The message at `time` (device local time) under the data's "identifier", and each of its repeats
    // under the following ids, its hours later.
    void ScheduleNotification(DateTime time, const BaseNotification& message, const CustomData& data);
    // No platform permission yet, and the last question lies the settings' days back (or never came).
    bool ShouldAskForPermission() const;
    void RequestPermission();
    // Records now as the time of the last question; the platform keeps its own mark when asked to.
    void SetRequestTimestamps(bool setPlatformTimestamp);
    const std::vector<IdBlock>& CancelledBlocks() const { return cancelledBlocks_; }

protected:
    void OnInitialize() override;

private:
    bool initialized_ = false;
    bool hostRunning_ = false;
    std::vector<IdBlock> cancelledBlocks_;
};

} // namespace vyr
