/*
 * Describes what a platform must offer for local notifications: permission, scheduling for a date
 * with extra text pairs, and cancelling by ids or altogether. The interface holds no state itself;
 * the controller is handed over in Initialize.
 */
#pragma once

#include "lib/DateTime.h"

#include <map>
#include <string>
#include <vector>

namespace vyr {

class BaseNotification;
class NotificationController;

// The platform's side of local notifications.
class INotificationHandler {
public:
    using CustomData = std::map<std::string, std::string>;

    virtual ~INotificationHandler() = default;
    virtual NotificationController* Controller() const = 0;
    virtual void Initialize(NotificationController& controller) = 0;
    virtual void RequestPermission() = 0;
    virtual void ScheduleNotification(DateTime date, const BaseNotification& notification,
                                      const CustomData& customData) = 0;
    virtual void CancelAllLocal() = 0;
    virtual bool HasPermission() const = 0;
    virtual void CancelNotifications(const std::vector<int>& ids) = 0;
};

} // namespace vyr
