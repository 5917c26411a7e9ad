/*
 * Chooses and translates a notification's body, either one message for all stages or one picked by
 * stage. A term without a translation is shown as it stands.
 */
#include "game/BaseNotification.h"

#include "platform/Localization.h"

#include <algorithm>

namespace vyr {

void BaseNotification::PrepareBody(int /*stage*/) const {
    activeBody = platform::Localization::GetTranslation(notificationMessage).value_or(notificationMessage);
}

void NotificationPerStage::PrepareBody(int stage) const {
    activeBody = GetStageBody(stage);
}

std::string NotificationPerStage::GetStageBody(int stage) const {
    const std::string* term = &notificationMessage;
    if (stage >= 2) {
        for (const StageBody& alternative : alternatives) {
            // Stopping here relies on ascending order: with alternatives for stages 2, 5 and 9,
            // stage 6 ends on the one for 5.
            if (alternative.stage > stage) {
                break;
            }
            term = &alternative.notificationMessage;
        }
    }
    return platform::Localization::GetTranslation(*term).value_or(*term);
}

std::string NotificationPerStage::TestAlternative(int stage) {
    std::sort(alternatives.begin(), alternatives.end());
    return GetStageBody(stage);
}

} // namespace vyr
