#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace platform {

// The device's local-notification scheduler, in process: what the game plans is kept so that a test (or
// a later bridge to a phone) can read it back. Fire times are the device's local wall time. Main thread
// only.
class LocalNotifications {
public:
    struct Notification {
        int id = 0;
        // Milliseconds since 1970 on the local wall clock.
        std::int64_t fireLocalMilliseconds = 0;
        std::string title;
        std::string body;
        std::map<std::string, std::string> data;
    };

    // Replaces a pending notification of the same id.
    static void Schedule(Notification notification);
    static void Cancel(int id);
    static void CancelAll();
    static const std::vector<Notification>& Pending();

    // Whether the user allowed notifications; asking records the answer the device gives (tests set it).
    static bool HasPermission();
    static void RequestPermission();
    static int PermissionRequests();
    static void SetPermissionAnswer(bool granted);

    // Back to nothing pending and no permission (tests).
    static void Reset();

private:
    struct Store {
        std::vector<Notification> pending;
        bool permission = false;
        bool answer = true;
        int requests = 0;
    };
    static Store& Data();
};

} // namespace platform
