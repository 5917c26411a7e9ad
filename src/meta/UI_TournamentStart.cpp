/*
 * Presents a tournament's objective with a running countdown. OnInitialize prepares the timer,
 * OpenPage fills in the objective and records that the start was shown, and HandleUpdate then
 * feeds the remaining time to the timer.
 */
#include "meta/UI_TournamentStart.h"

#include "game/GameSettings.h"
#include "game/IGameController.h"
#include "lib/SetTextCore.h"
#include "meta/TournamentController.h"
#include "services/UI_Timer.h"

namespace vyr {

void UI_TournamentStart::OnInitialize() {
    if (timer) {
        timer->Initialize(*this);
    }
}

void UI_TournamentStart::HandleUpdate() {
    InfoPopup::HandleUpdate();
    const TournamentController* tournament = gameController ? gameController->tournament.get() : nullptr;
    // The timer is fed only while the page is visible and a tournament exists.
    if (timer && tournament != nullptr && isVisible) {
        timer->HandleUpdate(tournament->TimeLeft());
    }
}

void UI_TournamentStart::OpenPage() {
    InfoPopup::OpenPage();
    TournamentController* tournament = gameController ? gameController->tournament.get() : nullptr;
    if (tournament == nullptr) {
        return;
    }
    // The info of the current tournament's type, as the other tournament pages show it.
    const TournamentSettings::TournamentInfo* info =
        tournament->CurrentTournament()
            ? GameSettings().Tournaments().GetInfo(tournament->CurrentTournament()->type)
            : nullptr;
    if (info != nullptr && txtObjective) {
        txtObjective->SetText(info->Objective());
    }
    // Recorded even when there was no objective to show, but not when there is no tournament.
    tournament->SetShownTournamentStart(true);
}

} // namespace vyr
