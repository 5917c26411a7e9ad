#pragma once

#include "engine/Color.h"
#include "engine/Event.h"
#include "services/INotificationHandler.h"
#include "services/LocalNotification.h"

#include <cstdint>
#include <string>

namespace vyr {

// The Android handler: hands notifications to the notification plugin's manager class through the Java
// bridge. Without the class (opening it failed) every plugin call is skipped.
class NotificationAndroid : public INotificationHandler {
public:
    static constexpr const char* SmallIconKey = "smallIcon";
    static constexpr const char* BigIconKey = "bigIcon";
    // The application's product name: the notifications' title.
    static constexpr const char* ProductName = "vyr";
    enum class Importance { None = 0, Min = 1, Low = 2, Default = 3, High = 4, Max = 5 };

    NotificationAndroid() = default;
    NotificationAndroid(const NotificationAndroid&) = delete;
    NotificationAndroid& operator=(const NotificationAndroid&) = delete;
    ~NotificationAndroid() override;

    NotificationController* Controller() const override { return controller_; }
    void Initialize(NotificationController& controller) override;
    // Android asks nothing.
    void RequestPermission() override {}
    void ScheduleNotification(DateTime date, const BaseNotification& notification,
                              const CustomData& customData) override;
    void CancelAllLocal() override;
    bool HasPermission() const override { return true; }
    // One call per id, in order; a failing id is logged and the rest still go.
    void CancelNotifications(const std::vector<int>& ids) override;
    bool HasPluginClass() const { return hasClass_; }

    // The plugin's colour integer: red * 65536 + green * 256 + blue, alpha dropped.
    static int ToInt(const engine::Color& colour);
    // Sends the notification; false when the class is missing.
    bool SendNotification(const LocalNotification& notification);
    void CreateChannel(const std::string& identifier, const std::string& name, const std::string& description,
                       Importance importance, const engine::Color& lightColour);

private:
    void SetHostRunning(bool running);
    void Unsubscribe();

    NotificationController* controller_ = nullptr;
    engine::ListenerId runningListener_ = 0;
    bool hasClass_ = false;
};

} // namespace vyr
