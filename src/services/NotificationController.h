#pragma once

#include "app/GameBehaviour.h"
#include "engine/DesignerEvent.h"
#include "services/CustomNotificationID.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace vyr {

// Local notifications: the switch, and the host's foreground state that decides when they are planned.
class NotificationController : public GameBehaviour {
public:
    static constexpr const char* SAVE_NotificationsEnabled = "NotificationsEnabled";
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
    void HandleApplicationPause() { hostRunning_ = false; }
    void HandleApplicationUnPause() { hostRunning_ = true; }
    void HandleApplicationQuit() { hostRunning_ = false; }
    // Cancels the kind's whole id block: kind .. kind + max(messageAmount, maxRepeatsEver + 2) - 1. No
    // platform scheduler runs here, so the block is only recorded.
    void ClearNotifications(CustomNotificationID kind, int messageAmount = 0);
    const std::vector<IdBlock>& CancelledBlocks() const { return cancelledBlocks_; }

protected:
    void OnInitialize() override;

private:
    bool initialized_ = false;
    bool hostRunning_ = false;
    std::vector<IdBlock> cancelledBlocks_;
};

} // namespace vyr
