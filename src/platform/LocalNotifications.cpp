/*
 * Records plugin calls as texts and keeps the resulting pending notifications in one shared store.
 * A call is logged first, may then throw, and changes the stored state only after that, so a
 * failed call shows in the log but leaves the pending list as it was. Nothing here takes a
 * notification off the list when its time comes. The store has no lock.
 */
#include "platform/LocalNotifications.h"

#include "platform/DeviceClock.h"
#include "platform/JavaBridge.h"

#include <algorithm>
#include <utility>

namespace platform {

namespace {

std::string Text(const LocalNotifications::Bytes& bytes) {
    return {bytes.begin(), bytes.end()};
}

} // namespace

LocalNotifications::Store& LocalNotifications::Data() {
    static Store store;
    return store;
}

// An empty failOn compares unequal to every int, so nothing fails until an id is chosen. The
// choice is not used up by a failure: it holds until FailOn or Reset changes it.
void LocalNotifications::FailIfChosen(int id) {
    if (Data().failOn == id) {
        throw JavaException("tarn.well.notifications.Manager: failed on id " + std::to_string(id));
    }
}

// Only this check looks at classAvailable; the other static calls work whatever its value.
void LocalNotifications::OpenClass(const std::string& className) {
    if (className != ClassName || !Data().classAvailable) {
        throw JavaException("java.lang.ClassNotFoundException: " + className);
    }
}

void LocalNotifications::SetNotificationArr(
    int id, std::int64_t delayMs, const Bytes& title, const Bytes& message, const Bytes& ticker, int sound,
    const std::optional<std::string>& soundName, int vibrate, int lights, const std::string& bigIcon,
    const std::string& smallIcon, int bgColor, const std::string& bundle, const std::string& channel,
    const std::optional<std::vector<Action>>& actions, const std::map<std::string, std::string>& data) {
    // An absent sound name or action list is logged as "null". Of the actions only the count is
    // kept: two give "java.util.ArrayList(2)", an empty list "java.util.ArrayList(0)". The data
    // map is not logged.
    Data().calls.push_back(
        {"SetNotificationArr",
         {std::to_string(id), std::to_string(delayMs), Text(title), Text(message), Text(ticker),
          std::to_string(sound), soundName.value_or("null"), std::to_string(vibrate), std::to_string(lights),
          bigIcon, smallIcon, std::to_string(bgColor), bundle, channel,
          actions ? "java.util.ArrayList(" + std::to_string(actions->size()) + ")" : "null"}});
    FailIfChosen(id);
    // Removing the earlier entry keeps an id pending at most once. The new one goes to the end, so
    // the list follows the order of scheduling, not of firing.
    std::erase_if(Data().pending, [id](const Notification& pending) { return pending.id == id; });
    Notification notification;
    notification.id = id;
    notification.delayMs = delayMs;
    // Fixed when the call is made: a local clock at 10000 and a delay of 5000 give 15000, and a
    // later clock change does not move it.
    notification.fireLocalMilliseconds = DeviceClock::Instance().LocalNowMilliseconds() + delayMs;
    notification.title = Text(title);
    notification.body = Text(message);
    notification.smallIcon = smallIcon;
    notification.bigIcon = bigIcon;
    notification.channel = channel;
    notification.data = data;
    Data().pending.push_back(std::move(notification));
}

void LocalNotifications::CancelAll() {
    Data().calls.push_back({"CancelAll", {}});
    Data().pending.clear();
}

void LocalNotifications::CancelNotification(int id) {
    Data().calls.push_back({"CancelNotification", {std::to_string(id)}});
    FailIfChosen(id);
    // An id that is not pending is no error: the call is still logged and nothing is removed.
    std::erase_if(Data().pending, [id](const Notification& pending) { return pending.id == id; });
}

void LocalNotifications::CreateChannel(const std::string& identifier, const std::string& name,
                                       const std::string& description, int importance,
                                       const std::optional<std::string>& soundName, int enableLights,
                                       int lightColor, int vibrate,
                                       const std::vector<std::int64_t>& vibrationPattern,
                                       const std::string& bundle) {
    std::string pattern;
    // Joins the steps with commas, so 0, 200, 100 becomes "0,200,100"; an empty pattern gives an
    // empty text.
    for (const std::int64_t step : vibrationPattern) {
        pattern += (pattern.empty() ? "" : ",") + std::to_string(step);
    }
    Data().calls.push_back({"CreateChannel",
                            {identifier, name, description, std::to_string(importance),
                             soundName.value_or("null"), std::to_string(enableLights),
                             std::to_string(lightColor), std::to_string(vibrate), pattern, bundle}});
}

void LocalNotifications::SetStaticBool(const std::string& field, bool value) {
    Data().calls.push_back({"SetStatic", {field, value ? "true" : "false"}});
    if (field != "isHostRunning") {
        throw JavaException("java.lang.NoSuchFieldError: " + field);
    }
    Data().hostRunning = value;
}

// Hands out the live list, not a copy, so later scheduling, cancelling or a reset changes it and
// can invalidate iterators into it.
const std::vector<LocalNotifications::Notification>& LocalNotifications::Pending() {
    return Data().pending;
}

const std::vector<LocalNotifications::Call>& LocalNotifications::Calls() {
    return Data().calls;
}

bool LocalNotifications::HostRunning() {
    return Data().hostRunning;
}

void LocalNotifications::SetClassAvailable(bool available) {
    Data().classAvailable = available;
}

void LocalNotifications::FailOn(std::optional<int> id) {
    Data().failOn = id;
}

void LocalNotifications::Reset() {
    // A fresh store also makes the class available again, clears the host flag and forgets the id
    // chosen to fail.
    Data() = Store();
}

} // namespace platform
