/*
 * Keeps the tournament button in step with the game controller's tournament. OnInitialize starts
 * the timer and fills the button once; after that HandleUpdate hides or shows the object and,
 * whenever the timer is done, restarts it and refreshes both the rank and the time left.
 * SetVisuals turns the chosen state into the icon, the rank object and the exclamation mark.
 */
#include "meta/LeaderboardButton.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "game/IGameController.h"
#include "game/IStageScript.h"
#include "lib/SetTextCore.h"
#include "meta/TournamentController.h"
#include "services/TimeFormatter.h"

#include <array>

namespace vyr {

namespace {

const TournamentController* TournamentOf(const IGameController* game) {
    return game != nullptr ? game->tournament.get() : nullptr;
}

} // namespace

void LeaderboardButton::OnInitialize() {
    timer.Start();
    UpdateRank();
    HandleEventTimeLeft();
}

void LeaderboardButton::HandleUpdate() {
    const TournamentController* tournament = TournamentOf(gameController.context());
    if (tournament == nullptr || !tournament->CurrentTournament()) {
        // Without a current tournament the button hides itself and leaves the timer alone.
        gameObject().SetActive(false);
        return;
    }
    static constexpr std::array<CohortType, 1> tournamentCohort{CohortType::StageTournament};
    if (!gameController->IsCohort(tournamentCohort)) {
        return;
    }
    gameObject().SetActive(true);
    if (timer.IsDone()) {
        timer.Start();
        UpdateRank();
        HandleEventTimeLeft();
    }
}

void LeaderboardButton::UpdateRank() {
    // Too early to read the rank: the restarted timer makes HandleUpdate try again after a full
    // interval.
    if (!IsRunning()) {
        timer.Start();
        return;
    }
    using State = TournamentController::ActivityState;
    const TournamentController* tournament = TournamentOf(gameController.context());
    if (tournament == nullptr || !tournament->CurrentTournament() ||
        tournament->CurrentTournamentState() == State::NotStarted) {
        // The rank event is not raised here, so its listeners keep the last value.
        SetVisuals(Visual::Inactive);
        return;
    }
    SetVisuals(tournament->CurrentTournamentState() == State::Ended ? Visual::Ended : Visual::Active);
    onSetRank.Invoke(tournament->PlayerRank());
}

void LeaderboardButton::HandleEventTimeLeft() {
    if (!txtTimeLeft) {
        return;
    }
    const TournamentController* tournament = TournamentOf(gameController.context());
    // The order matters: each test guards the next, and a true result also guarantees that
    // tournament can be dereferenced below.
    const bool shown = tournament != nullptr && tournament->CurrentTournament() &&
                       gameController->stageActive && gameController->stageActive->IsEventStage();
    txtTimeLeft->gameObject().SetActive(shown);
    if (!shown) {
        return;
    }
    const TimeSpan left = tournament->TimeLeft();
    // A negative span, for example -5, shows the dash; zero is still formatted as a time.
    txtTimeLeft->SetText(left.count() < 0 ? std::string(" - ") : TimeFormatter::Format(left, true));
}

void LeaderboardButton::SetVisuals(Visual visual) {
    if (leaderboardIcon) {
        leaderboardIcon->sprite = visual == Visual::Inactive ? inactiveSprite : activeSprite;
    }
    if (rank) {
        rank->SetActive(visual == Visual::Active);
    }
    if (exclamationMark) {
        exclamationMark->SetActive(visual == Visual::Ended);
    }
}

} // namespace vyr
