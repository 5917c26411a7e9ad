/*
 * Passes the game's notifications to the plugin's Java class. Initialize ties the handler to its
 * controller and tries to open the class; the result decides whether later calls reach the plugin.
 * Scheduling turns a date into a delay, builds a LocalNotification and sends it through
 * SendNotification. The controller's running event is forwarded to the plugin, and the
 * subscription lasts until the handler is destroyed or initialized again.
 */
#include "services/NotificationAndroid.h"

#include "engine/Application.h"
#include "engine/Mathf.h"
#include "game/BaseNotification.h"
#include "lib/DevLog.h"
#include "lib/ParseInt.h"
#include "platform/JavaBridge.h"
#include "platform/LocalNotifications.h"
#include "services/NotificationController.h"

#include <cmath>
#include <exception>

namespace vyr {

namespace {

using Plugin = platform::LocalNotifications;

Plugin::Bytes Utf8(const std::string& text) {
    return {text.begin(), text.end()};
}

// Clamping first keeps a component from spilling into its neighbour's byte in ToInt. 0.5 becomes
// 127.5 and rounds to 128.
int Byte(float component) {
    return static_cast<int>(std::lround(std::clamp(component, 0.0f, 1.0f) * 255.0f));
}

// A missing key and an empty text look the same to the callers, which then keep their defaults.
std::string Text(const INotificationHandler::CustomData& data, const char* key) {
    const auto found = data.find(key);
    return found != data.end() ? found->second : std::string();
}

} // namespace

NotificationAndroid::~NotificationAndroid() {
    Unsubscribe();
}

// The controller is held by a plain pointer and must still be alive here. Id 0 means no
// subscription, so a second call does nothing.
void NotificationAndroid::Unsubscribe() {
    if (controller_ != nullptr && runningListener_ != 0) {
        controller_->onRunningChange.RemoveListener(runningListener_);
    }
    runningListener_ = 0;
}

void NotificationAndroid::Initialize(NotificationController& controller) {
    // A repeated call must drop the old listener first, or one change would be forwarded twice.
    Unsubscribe();
    controller_ = &controller;
    // Subscribing here lets the controller's first SetHostRunning, raised right after Initialize,
    // reach the plugin.
    runningListener_ =
        controller.onRunningChange.AddListener([this](bool running) { SetHostRunning(running); });
    try {
        Plugin::OpenClass(Plugin::ClassName);
        hasClass_ = true;
    } catch (const std::exception& failure) {
        // The failure is kept as a flag instead of thrown, so the game starts without
        // notifications.
        hasClass_ = false;
        DevLog::LogWarning(nullptr, std::string("[Notifications] failed to init: ") + failure.what());
    }
}

void NotificationAndroid::SetHostRunning(bool running) {
    DevLog::Log(nullptr, "[Notifications] isHostRunning: ", running);
    if (!hasClass_) {
        return;
    }
    // This runs inside the controller's event, so a plugin failure is logged and does not escape
    // to whoever raised it.
    try {
        Plugin::SetStaticBool("isHostRunning", running);
    } catch (const std::exception& failure) {
        DevLog::Log(nullptr, "[Notifications] isHostRunning: ", running, failure.what());
    }
}

// Red 1, green 0.5 and blue 0 give 255 * 65536 + 128 * 256 + 0 = 16744448.
int NotificationAndroid::ToInt(const engine::Color& colour) {
    return Byte(colour.r) * 65536 + Byte(colour.g) * 256 + Byte(colour.b);
}

// Exceptions of the plugin pass through to the caller; ScheduleNotification catches them, and a
// direct caller has to do so itself.
bool NotificationAndroid::SendNotification(const LocalNotification& notification) {
    if (!hasClass_) {
        return false;
    }
    const std::string& ticker = notification.ticker.empty() ? notification.message : notification.ticker;
    // Stays without a value when the notification has no action list, so the plugin can tell that
    // from an empty list.
    std::optional<std::vector<Plugin::Action>> actions;
    if (notification.actions) {
        actions.emplace();
        for (const NotificationAction& action : *notification.actions) {
            actions->push_back({action.Identifier, action.Title, action.Icon, action.Foreground,
                                action.GameObject, action.HandlerMethod});
        }
    }
    // Title, message and ticker travel as UTF-8 bytes, the switches as 1 or 0.
    Plugin::SetNotificationArr(notification.id, notification.delayMs, Utf8(notification.title),
                               Utf8(notification.message), Utf8(ticker), notification.sound ? 1 : 0,
                               notification.soundName, notification.vibrate ? 1 : 0,
                               notification.lights ? 1 : 0, notification.bigIcon, notification.smallIcon,
                               ToInt(notification.bgColor), engine::Application::identifier(),
                               notification.channel, actions, notification.customData);
    return true;
}

void NotificationAndroid::ScheduleNotification(DateTime date, const BaseNotification& notification,
                                               const CustomData& customData) {
    try {
        LocalNotification local;
        const std::optional<int> id = ParseInt(Text(customData, NotificationController::NOTIFICATION_ID));
        if (!id) {
            DevLog::Log(nullptr, "[Notifications] CustomData ID parse fail");
        }
        // An id that cannot be parsed does not stop the notification: it goes out under id 0,
        // shared with any other such one.
        local.id = id.value_or(0);
        local.title = ProductName;
        local.message = notification.activeBody;
        const DateTime now = controller_ != nullptr ? controller_->LocalNow() : DateTime();
        // The ticks of one millisecond divide the difference, so a date 90 seconds ahead gives
        // 90000. The date must be on the same clock as the controller's LocalNow, as only the
        // difference is sent.
        local.delayMs = (date.Ticks() - now.Ticks()) / (DateTime::TicksPerSecond / 1000);
        if (const std::string small = Text(customData, SmallIconKey); !small.empty()) {
            local.smallIcon = small;
        }
        if (const std::string big = Text(customData, BigIconKey); !big.empty()) {
            local.bigIcon = big;
        }
        if (!customData.empty()) {
            local.customData = customData;
        }
        // The result is not used: without the plugin class the notification is dropped with no
        // message.
        SendNotification(local);
    } catch (const std::exception& failure) {
        DevLog::Log(nullptr, std::string("[Notifications] failed to schedule: ") + failure.what());
    }
}

void NotificationAndroid::CancelAllLocal() {
    if (!hasClass_) {
        return;
    }
    try {
        Plugin::CancelAll();
        DevLog::Log(nullptr, "[Notifications] cleared notifications");
    } catch (const std::exception& failure) {
        DevLog::Log(nullptr, std::string("[Notifications] failed to clear notifications: ") + failure.what());
    }
}

void NotificationAndroid::CancelNotifications(const std::vector<int>& ids) {
    if (!hasClass_) {
        return;
    }
    for (const int id : ids) {
        try {
            Plugin::CancelNotification(id);
        } catch (const std::exception& failure) {
            // One failing id must not leave the rest of its range pending.
            DevLog::LogWarning(nullptr, "[Notifications] failed to cancel " + std::to_string(id) + ": " +
                                            failure.what());
        }
    }
}

// No exception is caught here, unlike in the cancel calls, so a plugin failure reaches the caller.
void NotificationAndroid::CreateChannel(const std::string& identifier, const std::string& name,
                                        const std::string& description, Importance importance,
                                        const engine::Color& lightColour) {
    if (!hasClass_) {
        return;
    }
    Plugin::CreateChannel(identifier, name, description, static_cast<int>(importance), std::nullopt, 1,
                          ToInt(lightColour), 1, {1000, 1000}, engine::Application::identifier());
}

} // namespace vyr
