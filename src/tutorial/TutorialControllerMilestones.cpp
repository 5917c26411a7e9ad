// The milestone hint: the first milestone box the leaderboard unlocks is pointed at until it is tapped.
#include "engine/Transform.h"
#include "game/IUI_MilestoneBox.h"
#include "tutorial/TutorialController.h"
#include "tutorial/UI_Tutorial.h"

namespace vyr {

void TutorialController::StartMilestones(IUI_MilestoneBox& milestoneBox) {
    // A pointer shown under another injected step would never be cleared by EndMilestones.
    if (!IsCurrent(TutorialStage::MILESTONE) && !TutorialInjectStep(TutorialStage::MILESTONE)) {
        return;
    }
    if (UI_Tutorial* overlay = TutorialUI()) {
        overlay->BeginPressingHand(milestoneBox.transform());
        overlay->BeginFocusRounded(milestoneBox.transform(), MilestoneFocusSize, false);
    }
}

void TutorialController::EndMilestones() {
    if (!IsCurrent(TutorialStage::MILESTONE)) {
        return;
    }
    if (UI_Tutorial* overlay = TutorialUI()) {
        overlay->EndAll();
    }
    state.completedMilestoneTutorial = true;
    SetDirty();
    TutorialToPrevious();
}

} // namespace vyr
