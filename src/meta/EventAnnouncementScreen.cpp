/*
 * Announces the current tournament and keeps its timer running. Opening picks between the info
 * with a countdown coroutine and the ended look, using the same window test the coroutine repeats
 * on each pass. The tournament controller is looked up again each time through the game
 * controller, and its absence counts as no running event. Closing hands over to the tutorial's
 * events hint.
 */
#include "meta/EventAnnouncementScreen.h"

#include "engine/Button.h"
#include "game/GameSettings.h"
#include "game/IGameController.h"
#include "game/IInfoScript.h"
#include "meta/ITournamentPlayer.h"
#include "meta/TournamentController.h"
#include "services/AudioController.h"
#include "services/TimeFormatter.h"
#include "tutorial/TutorialController.h"

namespace vyr {

TournamentController* EventAnnouncementScreen::Tournament() const {
    return gameController ? gameController->tournament.get() : nullptr;
}

bool EventAnnouncementScreen::IsRunningNow(const TournamentController& tournament) const {
    const std::int64_t now = IGameController::CurrentTime().Ticks();
    return tournament.TimeStart().Ticks() < now && tournament.TimeEnd().Ticks() > now;
}

void EventAnnouncementScreen::SetMoveInteractable(bool value) {
    if (buttonMoveToEventStage) {
        buttonMoveToEventStage->SetInteractable(value);
    }
}

void EventAnnouncementScreen::OpenPage() {
    InfoPopup::OpenPage();
    const TournamentController* tournament = Tournament();
    if (tournament != nullptr && IsRunningNow(*tournament)) {
        ShowTournamentInfo(*tournament);
        StartCoroutine(_Countdown());
    } else {
        ShowTournamentEnded();
    }
    if (const AudioController* audio = audioController()) {
        audio->PlayPopupSound(AudioController::PopUpSoundType::Default);
    }
}

void EventAnnouncementScreen::ShowTournamentInfo(const TournamentController& tournament) {
    if (tournament.CurrentTournament()) {
        // Without a current tournament or its settings entry the objective event is not raised, so
        // its listeners hear nothing.
        if (const TournamentSettings::TournamentInfo* info =
                GameSettings().Tournaments().GetInfo(tournament.CurrentTournament()->type)) {
            onSetObjective.Invoke(info->Objective());
        }
    }
    const ITournamentPlayer* player = tournament.Player();
    // Counts the one now running as well: 2 played shows 3, and a missing player shows 1.
    onSetEventCount.Invoke((player != nullptr ? player->TournamentsPlayed() : 0) + 1);
}

engine::Routine EventAnnouncementScreen::_Countdown() {
    SetMoveInteractable(true);
    while (true) {
        const TournamentController* tournament = Tournament();
        // Read before the wait, so the ended look follows one waitSeconds after the pass that
        // finds the window over.
        const bool running = tournament != nullptr && IsRunningNow(*tournament);
        if (tournament != nullptr) {
            UpdateTournamentTimer(*tournament);
        }
        co_await engine::WaitForSeconds(waitSeconds);
        if (!running) {
            // Comes after the last UpdateTournamentTimer, which enables the button on each call;
            // the other order would leave the button usable.
            ShowTournamentEnded();
            co_return;
        }
    }
}

void EventAnnouncementScreen::UpdateTournamentTimer(const TournamentController& tournament) {
    SetMoveInteractable(true);
    onSetTimer.Invoke(TimeFormatter::Format(tournament.TimeLeft(), true));
}

void EventAnnouncementScreen::ShowTournamentEnded() {
    SetMoveInteractable(false);
}

void EventAnnouncementScreen::OpenEventStage() {
    if (gameController) {
        gameController->MoveToEventStage();
    }
}

void EventAnnouncementScreen::ClosePage() {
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
