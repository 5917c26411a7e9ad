/*
 * Opens the page that leads into the first tournament and starts one if none is current. Closing
 * it clears the info box and hands over to the tutorial's events hint.
 */
#include "meta/EventsUnlockedScreen.h"

#include "engine/Button.h"
#include "game/IGameController.h"
#include "game/IInfoScript.h"
#include "meta/TournamentController.h"
#include "services/AudioController.h"
#include "tutorial/TutorialController.h"

namespace vyr {

void EventsUnlockedScreen::OpenPage() {
    // Returns before the base page opens, so with the events unlocked there is no page, no new
    // tournament and no sound.
    if (Tutorial().HasUnlockedEvents()) {
        return;
    }
    InfoPopup::OpenPage();
    TournamentController* tournament = gameController ? gameController->tournament.get() : nullptr;
    if (tournament != nullptr && !tournament->CurrentTournament()) {
        tournament->StartNewTournament();
    }
    if (buttonAccept) {
        buttonAccept->SetInteractable(true);
    }
    if (const AudioController* audio = audioController()) {
        audio->PlayPopupSound(AudioController::PopUpSoundType::Default);
    }
}

void EventsUnlockedScreen::ClosePage() {
    Close();
    if (IInfoScript* info = InfoUI()) {
        info->CloseInfoBox(false);
    }
    // The hint points at the world-map button, where the events are.
    if (TutorialController* tutorial = gameController ? gameController->tutorialController.get() : nullptr) {
        tutorial->StartEventsUnlocked();
    }
}

} // namespace vyr
