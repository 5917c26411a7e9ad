#include "meta/TournamentController.h"

#include "app/GameController.h"
#include "app/GameSettings.h"
#include "lib/ArrayExtensions.h"
#include "meta/ITournamentPlayer.h"

#include <algorithm>

namespace vyr {

void TournamentController::Initialize(GameController& parent, ITournamentPlayer& player) {
    player_ = &player;
    GameBehaviour::Initialize(parent);
    HandleUpdate();
}

void TournamentController::HandleUpdate() {
    currentTournamentState_ = CalculateState();
}

TournamentController::ActivityState TournamentController::CalculateState() const {
    // An empty record (no tournament yet) ends at the smallest time.
    if (!gameController || state.timeEnd.Ticks() == 0) {
        return ActivityState::NotStarted;
    }
    const std::int64_t now = BaseGameController::CurrentTime().Ticks();
    if (state.timeEnd.Ticks() <= now) {
        return state.rewarded ? ActivityState::Claimed : ActivityState::Ended;
    }
    return state.timeStart.Ticks() <= now ? ActivityState::Active : ActivityState::NotStarted;
}

void TournamentController::StartNewTournament() {
    const TournamentSettings& settings = GameSettings().tournamentsObj.settings;
    const int played = player_ != nullptr ? player_->TournamentsPlayed() : 0;
    const TournamentSettings::Tournament* next =
        settings.GetNextTournament(static_cast<std::uint32_t>(played));
    currentTournament_ = next != nullptr ? *next : TournamentSettings::Tournament{};
    const DateTime now = BaseGameController::CurrentTime();
    state = TournamentState{};
    state.timeStart = now;
    const std::int64_t length = std::max<std::int64_t>(0, NextTournamentLength(played == 0).ticks);
    state.timeEnd = now.AddTicksClamped(length);
    contestants.clear();
    SetDirty();
    HandleUpdate();
}

TimeSpanSerializable TournamentController::NextTournamentLength(bool isFirst) const {
    const TournamentSettings& settings = GameSettings().tournamentsObj.settings;
    if (isFirst || settings.tournaments.empty()) {
        return settings.firstTournamentLength;
    }
    return settings.tournaments.front().length;
}

void TournamentController::UpdateContestants(CalculationType type) {
    static_cast<void>(type);
    ArrayExtensions::SortCW(contestants, compProgressionDescending, 0, -1);
}

} // namespace vyr
