#pragma once

#include "engine/DesignerEvent.h"
#include "engine/Event.h"
#include "game/CustomNotificationID.h"
#include "game/GameBehaviour.h"
#include "lib/DateTime.h"
#include "services/INotificationHandler.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vyr {

class BaseNotification;

// Local notifications: the player's switch, the permission-ask cadence, the id ranges and the host's
// foreground state that decides when they are planned.
class NotificationController : public GameBehaviour {
public:
    static constexpr const char* SAVE_NotificationsEnabled = "NotificationsEnabled";
    static constexpr const char* SAVE_NotificationState = "NotificationState";
    // The preference an earlier version kept the last permission question in; read once.
    static constexpr const char* SAVE_PermissionRequested = "NotificationPermissionRequested";
    static constexpr const char* NOTIFICATION_ID = "identifier";
    static constexpr const char* NOTIFICATION_TYPE = "typeID";

    // When the player and the platform were last asked, on the game clock; never: the smallest time.
    struct NotificationState {
        static constexpr const char* RecordName = "NotificationState";
        DateTime lastUserPermissionRequest;
        DateTime lastPlatformPermissionRequest;
        template <class V>
        void Visit(V& v) {
            v("lastUserPermissionRequest", lastUserPermissionRequest);
            v("lastPlatformPermissionRequest", lastPlatformPermissionRequest);
        }
    };

    // The data handed to the platform with a notification.
    struct CustomData : std::map<std::string, std::string> {
        CustomData() { (*this)["smallIcon"] = "ic_lootbox"; }
        // "identifier": kind + offset; "typeID": the kind's name, ":" and that number.
        void SetTypeAndID(CustomNotificationID type, int idOffset) {
            const int id = static_cast<int>(type) + idOffset;
            (*this)[NOTIFICATION_ID] = std::to_string(id);
            (*this)[NOTIFICATION_TYPE] = CreateIDString(type, id);
        }
    };
    struct SplitID {
        CustomNotificationID kind = CustomNotificationID::Invalid;
        int id = 0;
        bool ok = false;
    };

    engine::DesignerEvent<bool> onNotificationsEnabledChanged;
    engine::Event<bool> onRunningChange;
    std::unique_ptr<INotificationHandler> platform;
    NotificationState state;
    // The game is the Android build; the other platforms' permission cadence runs when this answers false.
    std::function<bool()> isAndroid = [] { return true; };

    NotificationController();
    ~NotificationController() override;

    bool NotificationsEnabled() const;
    // Stores the switch; switching off cancels every pending notification.
    void NotificationsEnabled(bool enabled);
    bool IsHostRunning() const { return isHostRunning_; }
    void SetHostRunning(bool running);
    bool IsInitialized() const { return platform != nullptr; }
    bool IsInitializedAndEnabled() const { return IsInitialized() && NotificationsEnabled(); }
    void HandleApplicationPause();
    void HandleApplicationUnPause();
    void HandleApplicationQuit() { SetHostRunning(false); }
    // Foreground: nothing pending; background: the game controller plans the current set.
    void HandleState();
    // Cancels the kind's id range: kind .. kind + max(Amount, maxRepeatsEver + 2) - 1.
    void ClearNotifications(CustomNotificationID kind);
    void ScheduleNotification(DateTime date, const BaseNotification& notification,
                              const CustomData& customData);
    bool ShouldAskForPermission() const;
    void SetRequestTimestamps(bool setPlatformTimestamp);
    void RequestPermission();

    static std::string CreateIDString(CustomNotificationID kind, int id);
    static SplitID SplitIDString(const std::string& text);

    // The device's local clock and the player's stage, for a notification's expansion.
    DateTime LocalNow() const;
    int CurrentStage() const;

protected:
    void OnInitialize() override;

private:
    bool isHostRunning_ = false;
};

} // namespace vyr
