// How a notification is handed to the notification handler; it lives with the notification controller.
#include "game/BaseNotification.h"
#include "lib/DevLog.h"
#include "services/INotificationHandler.h"
#include "services/NotificationController.h"

namespace vyr {

namespace {

constexpr std::int64_t TicksPerHour = DateTime::TicksPerSecond * 3600;

} // namespace

// Hands over the notification at date, then one follow-up per entry of repeats, each only when its
// time is still ahead of the controller's local clock. Without a controller, now is a default
// DateTime and the stage is 0.
void BaseNotification::Schedule(INotificationHandler& handler, DateTime date,
                                std::map<std::string, std::string> customData) const {
    const NotificationController* controller = handler.Controller();
    const DateTime now = controller != nullptr ? controller->LocalNow() : DateTime();
    NotificationController::SplitID split;
    if (const auto found = customData.find(NotificationController::NOTIFICATION_TYPE);
        found != customData.end()) {
        split = NotificationController::SplitIDString(found->second);
        if (!split.ok) {
            DevLog::Log(nullptr, "CustomData ID parse fail");
        }
    }
    PrepareBody(controller != nullptr ? controller->CurrentStage() : 0);
    if (now.Ticks() < date.Ticks()) {
        handler.ScheduleNotification(date, *this, customData);
    }
    // Each repeat takes the next id, whether or not it is planned. From id 100 the repeats get
    // 101, 102 and 103; if the first has passed, the second still gets 102.
    int counter = split.id;
    for (const RepeatAlternative& repeat : repeats) {
        if (!repeat.optionalAltText.empty()) {
            // The text stays in force for later repeats that bring none of their own.
            activeBody = repeat.optionalAltText;
        }
        ++counter;
        // Hours count from date, not from the previous repeat: 24 and 72 fire one and three days
        // after it.
        const DateTime fire = date.AddTicksClamped(std::int64_t{repeat.hours} * TicksPerHour);
        if (now.Ticks() < fire.Ticks()) {
            customData[NotificationController::NOTIFICATION_ID] = std::to_string(counter);
            customData[NotificationController::NOTIFICATION_TYPE] =
                NotificationController::CreateIDString(split.kind, counter);
            handler.ScheduleNotification(fire, *this, customData);
        }
    }
}

} // namespace vyr
