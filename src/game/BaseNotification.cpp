#include "game/BaseNotification.h"

#include "lib/DevLog.h"
#include "services/INotificationHandler.h"
#include "services/LocalizationChange.h"
#include "services/NotificationController.h"

#include <algorithm>

namespace vyr {

namespace {

constexpr std::int64_t TicksPerHour = DateTime::TicksPerSecond * 3600;

} // namespace

void BaseNotification::PrepareBody(int /*stage*/) const {
    activeBody = LocalizationChange::Translate(notificationMessage);
}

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
    int counter = split.id;
    for (const RepeatAlternative& repeat : repeats) {
        if (!repeat.optionalAltText.empty()) {
            activeBody = repeat.optionalAltText;
        }
        ++counter;
        const DateTime fire = date.AddTicksClamped(std::int64_t{repeat.hours} * TicksPerHour);
        if (now.Ticks() < fire.Ticks()) {
            customData[NotificationController::NOTIFICATION_ID] = std::to_string(counter);
            customData[NotificationController::NOTIFICATION_TYPE] =
                NotificationController::CreateIDString(split.kind, counter);
            handler.ScheduleNotification(fire, *this, customData);
        }
    }
}

void NotificationPerStage::PrepareBody(int stage) const {
    activeBody = GetStageBody(stage);
}

std::string NotificationPerStage::GetStageBody(int stage) const {
    const std::string* term = &notificationMessage;
    if (stage >= 2) {
        for (const StageBody& alternative : alternatives) {
            if (alternative.stage > stage) {
                break;
            }
            term = &alternative.notificationMessage;
        }
    }
    return LocalizationChange::Translate(*term);
}

std::string NotificationPerStage::TestAlternative(int stage) {
    std::sort(alternatives.begin(), alternatives.end());
    return GetStageBody(stage);
}

} // namespace vyr
