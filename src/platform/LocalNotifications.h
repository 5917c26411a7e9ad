#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The local-notification plugin, in process: it answers the Java bridge's static calls on its class
// "tarn.well.notifications.Manager", keeps the pending notifications by id, records every call with its
// arguments (as texts, in order) and can be told to fail on one id. Main thread only.
class LocalNotifications {
public:
    static constexpr const char* ClassName = "tarn.well.notifications.Manager";

    struct Notification {
        int id = 0;
        std::int64_t delayMs = 0;
        // The device's local wall clock when it fires (milliseconds since 1970).
        std::int64_t fireLocalMilliseconds = 0;
        std::string title;
        std::string body;
        std::string smallIcon;
        std::string bigIcon;
        std::string channel;
        std::map<std::string, std::string> data;
    };
    struct Call {
        std::string method;
        std::vector<std::string> arguments;
        bool operator==(const Call&) const = default;
    };
    // One action of the "java.util.ArrayList" handed along; nothing passes any today.
    struct Action {
        std::string identifier;
        std::string title;
        std::string icon;
        bool foreground = false;
        std::string gameObject;
        std::string handlerMethod;
    };
    using Bytes = std::vector<unsigned char>;

    // Opening the class; throws platform::JavaException when it is not there.
    static void OpenClass(const std::string& className);

    // The plugin's static calls, with the arguments in the bridge's order.
    static void SetNotificationArr(int id, std::int64_t delayMs, const Bytes& title, const Bytes& message,
                                   const Bytes& ticker, int sound,
                                   const std::optional<std::string>& soundName, int vibrate, int lights,
                                   const std::string& bigIcon, const std::string& smallIcon, int bgColor,
                                   const std::string& bundle, const std::string& channel,
                                   const std::optional<std::vector<Action>>& actions,
                                   const std::map<std::string, std::string>& data = {});
    static void CancelAll();
    static void CancelNotification(int id);
    static void CreateChannel(const std::string& identifier, const std::string& name,
                              const std::string& description, int importance,
                              const std::optional<std::string>& soundName, int enableLights, int lightColor,
                              int vibrate, const std::vector<std::int64_t>& vibrationPattern,
                              const std::string& bundle);
    static void SetStaticBool(const std::string& field, bool value);

    static const std::vector<Notification>& Pending();
    static const std::vector<Call>& Calls();
    static bool HostRunning();

    // Tests: the class is missing, or a call on that id fails with a bridge exception.
    static void SetClassAvailable(bool available);
    static void FailOn(std::optional<int> id);
    // Back to nothing pending or recorded (tests).
    static void Reset();

private:
    struct Store {
        std::vector<Notification> pending;
        std::vector<Call> calls;
        bool hostRunning = false;
        bool classAvailable = true;
        std::optional<int> failOn;
    };
    static Store& Data();
    static void FailIfChosen(int id);
};

} // namespace platform
