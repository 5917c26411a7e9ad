#include "platform/LocalNotifications.h"

#include <algorithm>
#include <utility>

namespace platform {

LocalNotifications::Store& LocalNotifications::Data() {
    static Store store;
    return store;
}

void LocalNotifications::Schedule(Notification notification) {
    Cancel(notification.id);
    Data().pending.push_back(std::move(notification));
}

void LocalNotifications::Cancel(int id) {
    std::erase_if(Data().pending, [id](const Notification& pending) { return pending.id == id; });
}

void LocalNotifications::CancelAll() {
    Data().pending.clear();
}

const std::vector<LocalNotifications::Notification>& LocalNotifications::Pending() {
    return Data().pending;
}

bool LocalNotifications::HasPermission() {
    return Data().permission;
}

void LocalNotifications::RequestPermission() {
    Store& store = Data();
    ++store.requests;
    store.permission = store.answer;
}

int LocalNotifications::PermissionRequests() {
    return Data().requests;
}

void LocalNotifications::SetPermissionAnswer(bool granted) {
    Data().answer = granted;
}

void LocalNotifications::Reset() {
    Data() = Store();
}

} // namespace platform
