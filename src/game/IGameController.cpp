#include "game/IGameController.h"

#include "platform/DeviceClock.h"

namespace vyr {

DateTime IGameController::CurrentTime() {
    return DateTime::FromUnixMilliseconds(platform::DeviceClock::Instance().UtcNowMilliseconds(),
                                          DateTimeKind::Utc);
}

DateTime IGameController::LocalNow() {
    return DateTime::FromUnixMilliseconds(platform::DeviceClock::Instance().LocalNowMilliseconds(),
                                          DateTimeKind::Local);
}

} // namespace vyr
