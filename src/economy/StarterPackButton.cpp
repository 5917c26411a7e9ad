#include "economy/StarterPackButton.h"

#include "app/AppController.h"
#include "economy/TimelineIAP.h"
#include "engine/GameObject.h"

namespace vyr {

void StarterPackButton::HandleUpdate() {
    if (!IsRunning()) {
        return;
    }
    const AppController* app = BaseAppController::Instance();
    const bool active = app != nullptr && app->timelineIAP && app->timelineIAP->IsOfferActive();
    if (gameObject().activeSelf() != active) {
        gameObject().SetActive(active);
    }
}

} // namespace vyr
