#pragma once

#include "app/GameBehaviour.h"
#include "engine/Event.h"

namespace vyr {

// Local notifications: the switch, and the host's foreground state that decides when they are planned.
class NotificationController : public GameBehaviour {
public:
    static constexpr const char* SAVE_NotificationsEnabled = "NotificationsEnabled";
    engine::Event<bool> onNotificationsEnabledChanged;

    bool NotificationsEnabled() const;
    bool IsHostRunning() const { return hostRunning_; }
    bool IsInitializedAndEnabled() const { return initialized_ && NotificationsEnabled(); }
    void HandleApplicationPause() { hostRunning_ = false; }
    void HandleApplicationUnPause() { hostRunning_ = true; }
    void HandleApplicationQuit() { hostRunning_ = false; }

protected:
    void OnInitialize() override;

private:
    bool initialized_ = false;
    bool hostRunning_ = false;
};

} // namespace vyr
