/*
 * Carries one notification and its buttons as plain data to the plugin call, which
 * NotificationAndroid fills in and unpacks.
 */
#pragma once

#include "engine/Color.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vyr {

// One action button of a notification.
struct NotificationAction {
    std::string Identifier;
    std::string Title;
    std::string Icon;
    bool Foreground = false;
    std::string GameObject;
    std::string HandlerMethod;
};

// The record handed to the notification plugin.
struct LocalNotification {
    int id = 0;
    // Counted from the moment of sending, not a clock time.
    std::int64_t delayMs = 0;
    std::string title;
    std::string message;
    // Left empty, the message is sent in its place.
    std::string ticker;
    engine::Color bgColor = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    bool sound = true;
    bool vibrate = true;
    bool lights = true;
    // Both icons keep these names unless the custom data brings others.
    std::string bigIcon = "app_icon";
    std::string smallIcon = "app_icon";
    std::optional<std::string> soundName;
    std::string channel = "default";
    std::map<std::string, std::string> customData;
    // An absent list reaches the plugin as absent, not as empty.
    std::optional<std::vector<NotificationAction>> actions;
};

} // namespace vyr
