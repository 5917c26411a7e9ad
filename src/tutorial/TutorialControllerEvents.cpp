#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "game/IGameController.h"
#include "game/ITopUI.h"
#include "game/IWorldMapButton.h"
#include "tutorial/FocusScript.h"
#include "tutorial/TutorialController.h"

namespace vyr {

// ---- the events-unlocked hint ----

void TutorialController::PointAtWorldMapButton(bool shown) const {
    const ITopUI* top = gameController ? gameController->TopBar() : nullptr;
    const IWorldMapButton* button = top != nullptr ? top->worldMapButton.context() : nullptr;
    if (button == nullptr) {
        return;
    }
    if (FocusScript* focus = button->focusCircle.get()) {
        if (shown) {
            focus->ShowFocus();
        } else {
            focus->HideFocus();
        }
    }
    if (engine::Transform* hand = button->tutorialHand.get()) {
        hand->gameObject().SetActive(shown);
    }
}

void TutorialController::StartEventsUnlocked() {
    // Refused under another injected step: a pointer shown then would stay until the world map opens, since
    // only this hint's own end hides it.
    if (!IsCurrent(TutorialStage::EVENTSUNLOCKED) && !TutorialInjectStep(TutorialStage::EVENTSUNLOCKED)) {
        return;
    }
    PointAtWorldMapButton(true);
}

void TutorialController::EndEventsUnlocked() {
    if (!IsCurrent(TutorialStage::EVENTSUNLOCKED)) {
        return;
    }
    PointAtWorldMapButton(false);
    state.hasUnlockedEvents = true;
    SetDirty();
    TutorialToPrevious();
}

} // namespace vyr
