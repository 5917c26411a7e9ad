#include "services/Analytics.h"

#include "platform/AppAnalytics.h"

namespace vyr {

void Analytics::LogSessionAction(SessionAction action, const StageScript* stage) {
    static_cast<void>(stage);
    platform::AppAnalytics::LogEvent(action == SessionAction::Start ? "Session_Start" : "Session_End");
}

} // namespace vyr
