/*
 * Shows a popup during the card-upgrade tutorial, points a hand at its continue button and ends
 * the tutorial step on closing. OpenPage schedules PointAtContinue by the name registered in the
 * constructor, so the two strings must match.
 */
#include "economy/UI_MediumCurrency.h"

#include "engine/Button.h"
#include "game/IGameController.h"
#include "tutorial/TutorialController.h"
#include "tutorial/UI_Tutorial.h"

namespace vyr {

UI_MediumCurrency::UI_MediumCurrency() {
    RegisterInvokable("PointAtContinue", &UI_MediumCurrency::PointAtContinue);
}

bool UI_MediumCurrency::BlockForTutorial() const {
    const TutorialController* tutorial = gameController ? gameController->tutorialController.get() : nullptr;
    // At this stage the popup is itself part of the tutorial, so the base class's blocking rule is
    // skipped.
    if (tutorial != nullptr && tutorial->CurrentTutorial() == TutorialStage::STCUPGRADE1) {
        return false;
    }
    return InfoPopup::BlockForTutorial();
}

void UI_MediumCurrency::OpenPage() {
    InfoPopup::OpenPage();
    const TutorialController* tutorial = gameController ? gameController->tutorialController.get() : nullptr;
    if (tutorial != nullptr &&
        tutorial->IsBetweenTutorial(TutorialStage::STCUPGRADE1, TutorialStage::STCUPGRADE6)) {
        Invoke("PointAtContinue", HandDelay);
    }
}

void UI_MediumCurrency::PointAtContinue() {
    // HandDelay has passed since OpenPage, so the controller, overlay and button are looked up and
    // checked again.
    TutorialController* tutorial = gameController ? gameController->tutorialController.get() : nullptr;
    UI_Tutorial* overlay = tutorial != nullptr ? tutorial->TutorialUI() : nullptr;
    if (overlay != nullptr && continueButton) {
        overlay->BeginPressingHand(continueButton->transform());
    }
}

void UI_MediumCurrency::Close() {
    PlayButtonSound();
    // A refused close leaves the tutorial step running.
    if (!AllowedToClose()) {
        return;
    }
    if (gameController && gameController->tutorialController) {
        gameController->tutorialController->EndSTCUpgrade1();
    }
    InfoPopup::Close();
}

} // namespace vyr
